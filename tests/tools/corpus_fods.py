"""Writes a flat OpenDocument spreadsheet (.fods) for LibreOffice and Gnumeric
to convert into .xls files.

Usage: corpus_fods.py OUT [ods]

With "ods" the same document is written as a zipped .ods package (Gnumeric
reads only that form).

Three sheets: numbers and text with several fonts (bold, italic, underlines,
sizes, colours, a fill), column widths and row heights, rich text; formulas
copied down a column (written as shared formulas), 3-D references and cached
text, boolean and error results; a reference to another file.
"""
import sys
import zipfile
from xml.sax.saxutils import escape, quoteattr

HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:automatic-styles>
 <style:style style:name="co1" style:family="table-column"><style:table-column-properties style:column-width="1.5in"/></style:style>
 <style:style style:name="co2" style:family="table-column"><style:table-column-properties style:column-width="0.4in"/></style:style>
 <style:style style:name="co3" style:family="table-column"><style:table-column-properties style:column-width="0.889in"/></style:style>
 <style:style style:name="ro1" style:family="table-row"><style:table-row-properties style:row-height="0.5in" style:use-optimal-row-height="false"/></style:style>
 <style:style style:name="ro2" style:family="table-row"><style:table-row-properties style:row-height="0.178in" style:use-optimal-row-height="false"/></style:style>
 <style:style style:name="ce1" style:family="table-cell"><style:text-properties fo:font-weight="bold" fo:font-size="14pt" style:font-name="Liberation Serif"/></style:style>
 <style:style style:name="ce2" style:family="table-cell"><style:text-properties fo:font-style="italic" fo:color="#c00000" style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
 <style:style style:name="ce3" style:family="table-cell"><style:table-cell-properties fo:background-color="#ffff00"/><style:text-properties style:text-underline-style="solid" style:text-underline-type="double" fo:font-size="8pt"/></style:style>
 <style:style style:name="ce4" style:family="table-cell"><style:text-properties fo:font-weight="bold" fo:font-style="italic" fo:font-size="20pt" fo:color="#0000ff"/></style:style>
 <style:style style:name="ce5" style:family="table-cell"><style:text-properties fo:font-size="6pt" style:font-name="DejaVu Sans Mono"/></style:style>
 <style:style style:name="T1" style:family="text"><style:text-properties fo:font-weight="bold"/></style:style>
 <style:style style:name="T2" style:family="text"><style:text-properties fo:font-style="italic" fo:color="#008000"/></style:style>
</office:automatic-styles>
<office:body><office:spreadsheet>
"""
TAIL = "</office:spreadsheet></office:body></office:document>\n"


def cell(value=None, text=None, formula=None, style=None, kind=None, markup=None):
    attrs = ""
    if style:
        attrs += ' table:style-name="%s"' % style
    if formula:
        attrs += " table:formula=%s" % quoteattr("of:=" + formula)
    body = ""
    if kind == "string" or text is not None:
        attrs += ' office:value-type="string"'
        if text is not None:
            attrs += " office:string-value=%s" % quoteattr(text) if formula else ""
            body = "<text:p>%s</text:p>" % (markup if markup else escape(text))
    elif kind == "boolean":
        attrs += ' office:value-type="boolean" office:boolean-value="%s"' % ("true" if value else "false")
    elif value is not None:
        attrs += ' office:value-type="float" office:value="%r"' % value
    return "<table:table-cell%s>%s</table:table-cell>" % (attrs, body)


def row(cells, style=None):
    attrs = ' table:style-name="%s"' % style if style else ""
    return "<table:table-row%s>%s</table:table-row>\n" % (attrs, "".join(cells))


def table(name, columns, rows):
    return "<table:table table:name=%s>%s\n%s</table:table>\n" % (quoteattr(name), columns, "".join(rows))


def main():
    out = [HEAD]
    columns = ('<table:table-column table:style-name="co1"/><table:table-column table:style-name="co3"/>'
               '<table:table-column table:style-name="co2"/>')
    rows = [row([cell(text="Name", style="ce1"), cell(text="Value", style="ce1"), cell(text="Zweite", style="ce4")], "ro1")]
    styles = [None, "ce2", "ce3", "ce5"]
    for r in range(1, 40):
        rows.append(row([cell(text="Item \u00fc %d" % r, style=styles[r % 4]),
                         cell(value=r * 1.5 - 7, style=styles[(r + 1) % 4]),
                         cell(value=r)], "ro2" if r % 5 == 0 else None))
    rows.append(row([cell(text="plain bold italic", markup='plain <text:span text:style-name="T1">bold</text:span> '
                          '<text:span text:style-name="T2">italic \u4e2d</text:span>'),
                     cell(value=123456789012.0), cell(kind="boolean", value=True)]))
    rows.append(row([cell(text="\u0395\u03bb\u03bb\u03b7\u03bd\u03b9\u03ba\u03ac \u2603"), cell(value=-0.000123)]))
    out.append(table("Data", columns, rows))

    rows = []
    for r in range(1, 21):
        rows.append(row([cell(value=r * 2),
                         cell(formula="[.A%d]*3+[$Data.B%d]" % (r, r + 1), value=0),
                         cell(formula="SUM([.A1:.A%d])" % r, value=0)]))
    rows.append(row([cell(formula="[$Data.A2]&\" and \"&[$Data.A3]", text="cached"),
                     cell(formula="[.A1]>[.A2]", kind="boolean", value=False),
                     cell(formula="1/0", value=0)]))
    rows.append(row([cell(formula="SUM([$Data.B2:.B40])", value=0),
                     cell(formula="IF([.A1]<5;\"small\";\"big\")", text="x"),
                     cell(formula="(1+2)*3-4/2^2", value=0)]))
    rows.append(row([cell(formula="['file:///nonexistent/quill-other.ods'#$Sheet1.A1]", value=42.5),
                     cell(formula="['file:///nonexistent/quill-other.ods'#$Sheet1.B2]+1", value=7)]))
    out.append(table("Sums & Refs", '<table:table-column table:number-columns-repeated="3"/>', rows))
    out.append(table("Leer", "<table:table-column/>", [row([cell()])]))
    out.append(TAIL)
    document = "".join(out)
    if len(sys.argv) > 2 and sys.argv[2] == "ods":
        write_package(sys.argv[1], document)
    else:
        with open(sys.argv[1], "w", encoding="utf-8") as file:
            file.write(document)


def write_package(path, document):
    content = document.replace("<office:document ", "<office:document-content ", 1).replace(
        "</office:document>", "</office:document-content>").replace(
        ' office:mimetype="application/vnd.oasis.opendocument.spreadsheet"', "")
    mimetype = "application/vnd.oasis.opendocument.spreadsheet"
    manifest = ('<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest '
                'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">'
                '<manifest:file-entry manifest:full-path="/" manifest:media-type="%s"/>'
                '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
                '</manifest:manifest>' % mimetype)
    with zipfile.ZipFile(path, "w") as package:
        package.writestr(zipfile.ZipInfo("mimetype"), mimetype)
        package.writestr("META-INF/manifest.xml", manifest, zipfile.ZIP_DEFLATED)
        package.writestr("content.xml", content, zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
