"""Runs LibreOffice (headless) and Gnumeric's ssconvert as independent readers
and writers of spreadsheet files.

Usage:
  office_convert.py csv FILE          every sheet as LibreOffice's csv export
  office_convert.py fods FILE         LibreOffice's flat ODF of the file, summarised
  office_convert.py convert FILTER IN OUT   LibreOffice --convert-to FILTER (e.g. xls, fods)
  office_convert.py ssconvert IN OUT  Gnumeric's ssconvert (output type from OUT's extension)

Every LibreOffice run gets a profile of its own in a fresh temporary folder
(runs sharing one fail when they overlap) and a time limit; a conversion that
writes no output exits non-zero with LibreOffice's messages.

"csv" and "fods" print one line per fact: a kind, then tab-separated
key=value fields (tab, newline, carriage return and backslash in values
written as \\t \\n \\r \\\\).
  csv:  sheet index name
        cell sheet row col value          (non-empty csv fields, as shown)
  fods: sheet index name
        column sheet col repeat width visibility  (width in inches;
                                                   visible, collapse or filter)
        row sheet row repeat height visibility    (height in inches)
        cell sheet row col type value formula text font size bold italic
             underline color background
        picture sheet row col anchor x y width height mime bytes sha256 name
          (x, y, width, height in inches; row and col of the anchor cell, or
          -1 for a picture anchored to the page)
"""
import base64
import csv
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

TIME_LIMIT = 180

NS = {
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0",
    "calcext": "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0",
}

CSV_FILTER = "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1"


def q(name):
    prefix, local = name.split(":")
    return "{%s}%s" % (NS[prefix], local)


def escape(text):
    return (str(text).replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r"))


def emit(kind, *fields):
    words = [kind]
    for i in range(0, len(fields), 2):
        words.append("%s=%s" % (fields[i], escape(fields[i + 1])))
    sys.stdout.write("\t".join(words) + "\n")


def fail(message):
    sys.stderr.write(message + "\n")
    sys.exit(1)


def run(command, outputs):
    """Runs command with a time limit; fails unless every path in outputs exists afterwards."""
    try:
        process = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIME_LIMIT,
                                 start_new_session=True)
    except subprocess.TimeoutExpired as error:
        fail("timed out after %d s: %s" % (TIME_LIMIT, " ".join(command)))
    text = process.stdout.decode("utf-8", "replace")
    missing = [path for path in outputs if not os.path.exists(path)]
    if process.returncode != 0 or missing:
        fail("%s\nexit %d, missing %s\n%s" % (" ".join(command), process.returncode, missing, text))
    return text


def soffice(filter_name, source, outdir):
    """Converts source into outdir with a fresh profile; returns LibreOffice's messages."""
    profile = tempfile.mkdtemp(prefix="quillmarsh-lo-profile-")
    try:
        command = ["soffice", "-env:UserInstallation=file://" + profile, "--headless", "--norestore",
                   "--nolockcheck", "--convert-to", filter_name, "--outdir", outdir, source]
        extension = filter_name.split(":")[0]
        base = os.path.splitext(os.path.basename(source))[0]
        expected = [] if extension == "csv" else [os.path.join(outdir, base + "." + extension)]
        text = run(command, expected)
        if extension == "csv" and not any(name.endswith(".csv") for name in os.listdir(outdir)):
            fail("LibreOffice wrote no csv file for %s\n%s" % (source, text))
        return text
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def dump_csv(source):
    outdir = tempfile.mkdtemp(prefix="quillmarsh-lo-csv-")
    try:
        source = os.path.abspath(source)
        text = soffice(CSV_FILTER, source, outdir)
        # LibreOffice names each sheet's file base-SHEET.csv and says so, in sheet order.
        sheets = re.findall(r"^Writing sheet (.*) -> (.*\.csv)$", text, re.M)
        if not sheets:
            fail("no sheet written:\n" + text)
        for index, (name, path) in enumerate(sheets):
            emit("sheet", "index", index, "name", name)
            with open(path, newline="", encoding="utf-8") as file:
                for row, fields in enumerate(csv.reader(file)):
                    for col, value in enumerate(fields):
                        if value != "":
                            emit("cell", "sheet", index, "row", row, "col", col, "value", value)
    finally:
        shutil.rmtree(outdir, ignore_errors=True)


UNITS = {"in": 1.0, "cm": 1 / 2.54, "mm": 1 / 25.4, "pt": 1 / 72.0, "pc": 1 / 6.0, "px": 1 / 96.0}


def inches(length):
    if not length:
        return ""
    match = re.fullmatch(r"(-?[0-9.]+)([a-z]+)", length)
    if not match or match.group(2) not in UNITS:
        return length
    return "%.4f" % (float(match.group(1)) * UNITS[match.group(2)])


def text_of(element):
    """The text of a cell's paragraphs as LibreOffice shows it."""
    parts = []

    def walk(node):
        if node.text:
            parts.append(node.text)
        for child in node:
            if child.tag == q("text:s"):
                parts.append(" " * int(child.get(q("text:c"), "1")))
            elif child.tag == q("text:tab"):
                parts.append("\t")
            elif child.tag == q("text:line-break"):
                parts.append("\n")
            elif child.tag not in (q("draw:frame"), q("office:annotation")):
                walk(child)
            if child.tail:
                parts.append(child.tail)

    paragraphs = []
    for paragraph in element.findall("text:p", NS):
        parts = []
        walk(paragraph)
        paragraphs.append("".join(parts))
    return "\n".join(paragraphs)


class Styles:
    """Cell, column and row styles by name, with cell styles' text and cell properties merged over their parents."""

    def __init__(self, root):
        self.styles = {}
        self.default = root.find("office:styles/style:default-style[@style:family='table-cell']", NS)
        for container in ("office:styles", "office:automatic-styles"):
            for node in root.iterfind("%s/style:style" % container, NS):
                self.styles[node.get(q("style:name"))] = node

    def properties(self, name):
        merged = {}
        chain = []
        while name in self.styles and name not in chain:
            chain.append(name)
            name = self.styles[name].get(q("style:parent-style-name"))
        nodes = [self.styles[name] for name in reversed(chain)]
        if self.default is not None:
            nodes.insert(0, self.default)
        for style in nodes:
            for kind in ("style:text-properties", "style:table-cell-properties", "style:table-column-properties",
                         "style:table-row-properties"):
                for node in style.findall(kind, NS):
                    for key, value in node.attrib.items():
                        merged[key.split("}")[1] if "}" in key else key] = value
        return merged


def underline_of(properties):
    style = properties.get("text-underline-style", "none")
    if style == "none":
        return "none"
    return properties.get("text-underline-type", "single")


def dump_fods(source):
    outdir = tempfile.mkdtemp(prefix="quillmarsh-lo-fods-")
    try:
        source = os.path.abspath(source)
        soffice("fods", source, outdir)
        base = os.path.splitext(os.path.basename(source))[0]
        root = ElementTree.parse(os.path.join(outdir, base + ".fods")).getroot()
    finally:
        shutil.rmtree(outdir, ignore_errors=True)
    styles = Styles(root)
    for index, table in enumerate(root.iterfind("office:body/office:spreadsheet/table:table", NS)):
        emit("sheet", "index", index, "name", table.get(q("table:name")))
        default_cell_styles = []
        col = 0
        for column in table.iter(q("table:table-column")):
            repeat = int(column.get(q("table:number-columns-repeated"), "1"))
            width = styles.properties(column.get(q("table:style-name"), "")).get("column-width", "")
            if col <= 255:
                emit("column", "sheet", index, "col", col, "repeat", repeat, "width", inches(width),
                     "visibility", column.get(q("table:visibility"), "visible"))
            default_cell_styles += [column.get(q("table:default-cell-style-name"), "Default")] * min(repeat, 256)
            col += repeat
        for shape in table.iterfind("table:shapes/draw:frame", NS):
            emit_picture(index, -1, -1, shape)
        row = 0
        for row_node in table.iter(q("table:table-row")):
            repeat = int(row_node.get(q("table:number-rows-repeated"), "1"))
            height = styles.properties(row_node.get(q("table:style-name"), "")).get("row-height", "")
            emit("row", "sheet", index, "row", row, "repeat", repeat, "height", inches(height), "visibility",
                 row_node.get(q("table:visibility"), "visible"))
            col = 0
            for cell in row_node:
                if cell.tag not in (q("table:table-cell"), q("table:covered-table-cell")):
                    continue
                columns = int(cell.get(q("table:number-columns-repeated"), "1"))
                for frame in cell.iterfind("draw:frame", NS):
                    emit_picture(index, row, col, frame)
                value_type = cell.get(q("office:value-type"))
                formula = cell.get(q("table:formula"), "")
                if value_type is not None or formula:
                    style_name = cell.get(q("table:style-name")) or (
                        default_cell_styles[col] if col < len(default_cell_styles) else "Default")
                    properties = styles.properties(style_name)
                    value = cell.get(q("office:value"))
                    if value is None:
                        value = cell.get(q("office:boolean-value"), cell.get(q("office:string-value"), ""))
                    for offset in range(min(columns, 256)):
                        emit("cell", "sheet", index, "row", row, "col", col + offset, "type", value_type or "",
                             "value", value, "formula", formula, "text", text_of(cell), "font",
                             properties.get("font-name", ""), "size", properties.get("font-size", ""), "bold",
                             1 if properties.get("font-weight", "normal") == "bold" else 0, "italic",
                             1 if properties.get("font-style", "normal") == "italic" else 0, "underline",
                             underline_of(properties), "color", properties.get("color", ""), "background",
                             properties.get("background-color", ""))
                col += columns
            row += repeat


def emit_picture(sheet, row, col, frame):
    image = frame.find("draw:image", NS)
    data = b""
    mime = ""
    if image is not None:
        mime = image.get(q("draw:mime-type"), "")
        binary = image.find("office:binary-data", NS)
        if binary is not None and binary.text:
            data = base64.b64decode("".join(binary.text.split()))
    emit("picture", "sheet", sheet, "row", row, "col", col, "anchor", "cell" if row >= 0 else "page", "x",
         inches(frame.get(q("svg:x"), "")), "y", inches(frame.get(q("svg:y"), "")), "width",
         inches(frame.get(q("svg:width"), "")), "height", inches(frame.get(q("svg:height"), "")), "mime", mime,
         "bytes", len(data), "sha256", hashlib.sha256(data).hexdigest() if data else "", "name",
         frame.get(q("draw:name"), ""))


def convert(filter_name, source, target):
    outdir = tempfile.mkdtemp(prefix="quillmarsh-lo-convert-")
    try:
        soffice(filter_name, os.path.abspath(source), outdir)
        base = os.path.splitext(os.path.basename(source))[0]
        shutil.move(os.path.join(outdir, base + "." + filter_name.split(":")[0]), target)
    finally:
        shutil.rmtree(outdir, ignore_errors=True)


def ssconvert(source, target):
    home = tempfile.mkdtemp(prefix="quillmarsh-gnumeric-home-")
    try:
        if os.path.exists(target):
            os.remove(target)
        environment = dict(os.environ, HOME=home)
        command = ["ssconvert", source, target]
        try:
            process = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIME_LIMIT,
                                     env=environment, start_new_session=True)
        except subprocess.TimeoutExpired:
            fail("timed out after %d s: %s" % (TIME_LIMIT, " ".join(command)))
        if process.returncode != 0 or not os.path.exists(target):
            fail("%s\nexit %d\n%s" % (" ".join(command), process.returncode, process.stdout.decode("utf-8", "replace")))
    finally:
        shutil.rmtree(home, ignore_errors=True)


def main(arguments):
    if len(arguments) == 2 and arguments[0] == "csv":
        dump_csv(arguments[1])
    elif len(arguments) == 2 and arguments[0] == "fods":
        dump_fods(arguments[1])
    elif len(arguments) == 4 and arguments[0] == "convert":
        convert(arguments[1], arguments[2], arguments[3])
    elif len(arguments) == 3 and arguments[0] == "ssconvert":
        ssconvert(arguments[1], arguments[2])
    else:
        fail(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
