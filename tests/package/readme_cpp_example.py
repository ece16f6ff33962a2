"""Compiles the C++ program of README.md with the README's own g++ line, as a reader
would from the top of the repository, runs it and compares what it prints with what
the README says it prints.

Usage: readme_cpp_example.py SOURCE_DIR BUILD_DIR [FLAG...]

The README's line names the build tree as build/; the test runs it in a temporary
folder where src and build link to the source tree and to BUILD_DIR, with the FLAGs
(the sanitizer build's runtimes) added.
"""
import os
import re
import shlex
import subprocess
import sys
import tempfile


def one(pattern, text, what):
    found = re.findall(pattern, text, re.M | re.S)
    if len(found) != 1:
        sys.exit("README.md has %d %s" % (len(found), what))
    return found[0]


def main():
    source_dir, build_dir = sys.argv[1:3]
    flags = sys.argv[3:]
    with open(os.path.join(source_dir, "README.md"), encoding="utf-8") as readme_file:
        readme = readme_file.read()
    program = one(r"^```cpp\n(.*?)^```$", readme, "C++ programs")
    compile_line = one(r"^```sh\n(?:[^`]*\n)?(g\+\+ [^\n]*)\n", readme, "g++ lines")
    printed = one(r"`\./fruit` prints:\n\n```text\n(.*?)^```$", readme, "outputs of the C++ program")
    with tempfile.TemporaryDirectory() as work:
        os.symlink(os.path.join(source_dir, "src"), os.path.join(work, "src"))
        os.symlink(build_dir, os.path.join(work, "build"))
        words = shlex.split(compile_line)
        output = words[words.index("-o") + 1]
        with open(os.path.join(work, "fruit.cpp"), "w", encoding="utf-8") as source:
            source.write(program)
        compiled = subprocess.run(words + flags, cwd=work, capture_output=True, text=True)
        if compiled.returncode != 0:
            sys.exit("%s failed:\n%s" % (compile_line, compiled.stderr))
        ran = subprocess.run([os.path.join(work, output)], cwd=work, capture_output=True, text=True)
        if ran.returncode != 0 or ran.stdout != printed:
            sys.exit("the program exited %d; README:\n%sprinted:\n%s%s" %
                     (ran.returncode, printed, ran.stdout, ran.stderr))
    print("as the README says")


if __name__ == "__main__":
    main()
