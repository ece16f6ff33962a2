#!/usr/bin/env bash
# Sets a fresh Debian 12 machine up for Quillmarsh (run as root) and builds the
# normal and the sanitizer configuration.
set -euo pipefail
cd "$(dirname "$0")"

if [ "$(id -u)" = 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update
    apt-get install -y --no-install-recommends \
        build-essential cmake pkg-config \
        libgtest-dev libjpeg-dev liblodepng-dev libutfcpp-dev \
        php8.2-dev php8.2-cli php-parser \
        python3 python3-olefile python3-xlwt python3-xlrd \
        libreoffice-calc-nogui gnumeric libapache-poi-java default-jdk-headless \
        libspreadsheet-writeexcel-perl clang libclang-rt-14-dev \
        openssl locales
else
    echo "setup.sh: not run as root, so it installed no packages; building with those already installed"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMARSH_WERROR=ON
cmake --build build -j "$jobs"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLMARSH_SANITIZE=ON -DQUILLMARSH_WERROR=ON
cmake --build build-sanitize -j "$jobs"
