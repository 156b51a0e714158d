#!/usr/bin/python3
"""Makes the corpus of packages that other programs write, which the
OoxmlKeptContent tests open and save with no edit:

    /usr/bin/python3 tests/word/kept/make_corpus.py [OUTPUT-FOLDER]

(default: this script's folder). Each program that is missing is passed
over with a message. The tests read the committed files, so that they do not
depend on the programs' versions; run this again only to change the corpus.
Needs python3-docx, pandoc and the office suite (libreoffice --headless).
"""
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else HERE
WORK = tempfile.mkdtemp(prefix="kept-corpus-")
# Zip entries and the programs' own dates, fixed so that a run makes the same
# bytes where the program allows it.
os.environ["SOURCE_DATE_EPOCH"] = "0"


def png(width=24, height=16):
    """A tiny picture: two bands of colour, so that it shows when rendered."""
    rows = b""
    for y in range(height):
        colour = b"\x20\x60\xc0" if y < height // 2 else b"\xe0\x90\x20"
        rows += b"\x00" + colour * width

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


PNG = png()
PNG_PATH = os.path.join(WORK, "figure.png")
with open(PNG_PATH, "wb") as f:
    f.write(PNG)


def have(program):
    if shutil.which(program):
        return True
    print(f"{program} is not installed: its files are not made", file=sys.stderr)
    return False


# English prose long enough to fill a few pages, of long words a line may
# break at only between them.
SENTENCES = [
    "The density of a material is its mass divided by the volume it occupies.",
    "A laboratory that measures density records the temperature of every sample, since most materials expand when warmed.",
    "Liquids are weighed in a calibrated flask whose internal volume was established beforehand with distilled water.",
    "Irregular solids are anchored below the surface of a reference liquid and the displaced volume is read from a graduated cylinder.",
    "Powders need particular care, because the spaces between their grains are counted together with the grains themselves.",
    "Every instrument is checked against traceable reference standards at intervals that the quality manual specifies.",
    "Uncertainties from the balance, the volumetric glassware and the thermometer are combined into one expanded uncertainty.",
    "Results are reported with the conditions of measurement, the method applied and the identity of the operator.",
    "Where two laboratories disagree, a comparison using shared specimens usually reveals the systematic difference.",
    "Manufacturers depend on these measurements when they qualify suppliers, approve batches and investigate complaints.",
]


def prose(paragraphs):
    out = []
    for p in range(paragraphs):
        out.append(" ".join(SENTENCES[(p * 3 + k) % len(SENTENCES)] for k in range(6)))
    return out


def grid_table(d, rows):
    """A python-docx table of the "Table Grid" style holding `rows` of texts."""
    table = d.add_table(rows=len(rows), cols=len(rows[0]))
    table.style = "Table Grid"
    for r, texts in enumerate(rows):
        for col, text in enumerate(texts):
            table.cell(r, col).text = text
    return table


def python_docx():
    try:
        import docx
        from docx.shared import Cm
    except ImportError:
        print("python3-docx is not installed: its file is not made", file=sys.stderr)
        return
    d = docx.Document()
    d.add_heading("Measuring density", level=1)
    d.add_paragraph("The figure below shows the sample holder used for every measurement.")
    d.add_picture(PNG_PATH, width=Cm(3))
    d.add_paragraph("Figure 1: the sample holder.")
    table = grid_table(d, [("Material", "Density"), ("Water", "998 kg per cubic metre"), ("", "at 20 degrees")])
    table.cell(1, 0).merge(table.cell(2, 0))  # one cell spanning two rows
    d.add_paragraph("The table gives the reference value at room temperature.")
    d.save(os.path.join(OUT, "python-docx-picture-table.docx"))


PANDOC_MARKDOWN = """# Measuring density

{p0}

The mass is $m=\\rho V$ where $\\rho$ is density and $V$ is the volume of the sample.
Solved for the density, the relation reads

$$\\rho = \\frac{{m}}{{V}}$$

and it holds for solids, liquids and gases alike.[^note] The procedure follows
[the reference method](https://example.org/density-method) described elsewhere.

{p1}

| Material | Density in kg per cubic metre |
|----------|-------------------------------|
| Water    | 998                           |
| Aluminium| 2700                          |

![The sample holder](figure.png)

{rest}

[^note]: Gases need their pressure recorded as well as their temperature.
"""


def pandoc():
    if not have("pandoc"):
        return
    paragraphs = prose(14)
    text = PANDOC_MARKDOWN.format(p0=paragraphs[0], p1=paragraphs[1], rest="\n\n".join(paragraphs[2:]))
    source = os.path.join(WORK, "prose.md")
    with open(source, "w", encoding="utf-8") as f:
        f.write(text)
    subprocess.run(["pandoc", "-f", "markdown", "-t", "docx", "--resource-path", WORK, "-o",
                    os.path.join(OUT, "pandoc-prose-formulas.docx"), source], check=True)


PNG_B64 = base64.b64encode(PNG).decode()

OFFICE_HTML = f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Sample holder</title></head><body>
<h1>样品架 Sample holder</h1>
<p>本图给出样品架。The picture shows the holder:
<img src="data:image/png;base64,{PNG_B64}" width="48" height="32" alt="holder"></p>
<p>See <a href="https://example.org/holders">the holder catalogue</a> for other sizes.</p>
<table border="1">
<tr><td rowspan="2">材料 Material</td><td>密度 Density</td></tr>
<tr><td>
  <table border="1"><tr><td>内表 inner</td><td>998</td></tr></table>
</td></tr>
<tr><td>铝 Aluminium</td><td>2700</td></tr>
</table>
<p>表后的段落。A paragraph after the table.</p>
</body></html>
"""

ODF_NAMESPACES = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
    'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
    'xmlns:xlink="http://www.w3.org/1999/xlink" '
    'xmlns:dc="http://purl.org/dc/elements/1.1/"')

OFFICE_FODT = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {ODF_NAMESPACES} office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:body><office:text>
<text:tracked-changes text:track-changes="false">
<text:changed-region text:id="ct1"><text:insertion><office:change-info><dc:creator>Editor</dc:creator><dc:date>2024-03-01T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>
<text:changed-region text:id="ct2"><text:deletion><office:change-info><dc:creator>Editor</dc:creator><dc:date>2024-03-01T10:05:00</dc:date></office:change-info><text:p>旧的说法 the older wording</text:p></text:deletion></text:changed-region>
</text:tracked-changes>
<text:h text:outline-level="1">修订与注释 Revisions and notes</text:h>
<text:p>The sample is weighed <text:change-start text:change-id="ct1"/>twice, 称两次,<text:change-end text:change-id="ct1"/> on the balance<text:change text:change-id="ct2"/>.</text:p>
<text:p>The temperature is recorded<text:note text:id="e1" text:note-class="endnote"><text:note-citation>i</text:note-citation><text:note-body><text:p>温度计每年校准。The thermometer is calibrated every year.</text:p></text:note-body></text:note> with each weighing<text:note text:id="e2" text:note-class="endnote"><text:note-citation>ii</text:note-citation><text:note-body><text:p>Weighings are repeated when they differ.</text:p></text:note-body></text:note>.</text:p>
<text:p><office:annotation office:name="c1"><dc:creator>Reviewer</dc:creator><dc:date>2024-03-02T09:00:00</dc:date><text:p>请核对 Check this value.</text:p></office:annotation>The reference density is 998 kg per cubic metre.<office:annotation-end office:name="c1"/></text:p>
<text:p>样品架如图。The holder: <draw:frame draw:name="holder" text:anchor-type="as-char" svg:width="1.2cm" svg:height="0.8cm"><draw:image><office:binary-data>{PNG_B64}</office:binary-data></draw:image></draw:frame></text:p>
</office:text></office:body></office:document>
"""


def rtf_text(s):
    """Non-ASCII characters as RTF Unicode escapes."""
    return "".join(c if ord(c) < 128 else f"\\u{ord(c) if ord(c) < 32768 else ord(c) - 65536}?" for c in s)


OFFICE_RTF = r"""{\rtf1\ansi\ansicpg1252\deff0
{\fonttbl{\f0\froman Times New Roman;}{\f1\fnil SimSun;}}
\pard\plain\f0\fs24 """ + rtf_text("图与表 Figure and table") + r"""\par
\pard\plain\f0\fs24 """ + rtf_text("样品架：") + r""" The holder {\pict\pngblip\picw24\pich16\picwgoal720\pichgoal480 """ + PNG.hex() + r"""}\par
\trowd\cellx3000\clvmgf\cellx6000
\pard\intbl """ + rtf_text("材料 Material") + r"""\cell \pard\intbl """ + rtf_text("合并 Merged down") + r"""\cell \row
\trowd\cellx3000\clvmrg\cellx6000
\pard\intbl """ + rtf_text("水 Water") + r"""\cell \pard\intbl \cell \row
\pard\plain\f0\fs24 The merged cell spans two rows. {\field{\*\fldinst HYPERLINK "https://example.org/rtf"}{\fldrslt the source}}\par
}
"""


def office(sources=None):
    office_program = shutil.which("soffice") or shutil.which("libreoffice")
    if not office_program:
        print("the office suite is not installed: its files are not made", file=sys.stderr)
        return
    sources = sources or {"office-html.html": OFFICE_HTML, "office-odt.fodt": OFFICE_FODT, "office-rtf.rtf": OFFICE_RTF}
    for name, text in sources.items():
        with open(os.path.join(WORK, name), "w", encoding="utf-8") as f:
            f.write(text)
    profile = "file://" + os.path.join(WORK, "profile")
    for name in sources:
        command = [office_program, "-env:UserInstallation=" + profile, "--headless", "--norestore"]
        if name.endswith(".html"):
            command.append("--infilter=HTML (StarWriter)")  # as a text document, not a web page
        command += ["--convert-to", "docx", "--outdir", WORK, os.path.join(WORK, name)]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        made = os.path.join(WORK, os.path.splitext(name)[0] + ".docx")
        shutil.copyfile(made, os.path.join(OUT, os.path.basename(made)))


# Hand-made packages: each shows one kind of content the others do not.
W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
NAMESPACES = (f'xmlns:w="{W}" xmlns:r="{R}" '
              'xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" '
              'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" '
              'xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" '
              'xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
              'xmlns:w14="http://schemas.microsoft.com/office/word/2010/wordml" mc:Ignorable="w14"')
CONTENT_TYPE = {
    "document": "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
    "styles": "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
    "settings": "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml",
    "header": "application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml",
    "footnotes": "application/vnd.openxmlformats-officedocument.wordprocessingml.footnotes+xml",
    "theme": "application/vnd.openxmlformats-officedocument.theme+xml",
    "aFChunk": "text/plain",
}
SECTION = ('<w:sectPr>{refs}<w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" '
           'w:bottom="1440" w:left="1440" w:header="720" w:footer="720" w:gutter="0"/></w:sectPr>')


def p(text, extra=""):
    return f'<w:p>{extra}<w:r><w:t xml:space="preserve">{text}</w:t></w:r></w:p>'


def inline_picture(rid, name, id_):
    return (f'<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="457200" cy="304800"/>'
            f'<wp:docPr id="{id_}" name="{name}"/><a:graphic><a:graphicData '
            'uri="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:pic><pic:nvPicPr>'
            f'<pic:cNvPr id="{id_}" name="{name}"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>'
            f'<a:blip r:embed="{rid}"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr>'
            '<a:xfrm><a:off x="0" y="0"/><a:ext cx="457200" cy="304800"/></a:xfrm><a:prstGeom prst="rect">'
            '<a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>')


def styles(body=""):
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:styles xmlns:w="{W}">'
            '<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="22"/><w:lang w:val="en-US" w:eastAsia="zh-CN"/>'
            '</w:rPr></w:rPrDefault></w:docDefaults>'
            '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>'
            f'{body}</w:styles>')


def package(name, body, parts=None, rels=None, header_refs=""):
    """A package of a main document with `body`, styles, and the `parts`
    (name under word/ -> (kind, bytes)) the main document relates as `rels`
    (id -> (type, target))."""
    parts = dict(parts or {})
    parts.setdefault("styles.xml", ("styles", styles()))
    parts = {part: content for part, content in parts.items() if content}  # None: no such part
    rels = dict(rels or {})
    for part, (kind, _) in parts.items():
        if kind in ("styles", "settings", "footnotes", "theme"):
            rels.setdefault("r" + kind, (kind, part))
    document = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document {NAMESPACES}><w:body>'
                f'{body}{SECTION.format(refs=header_refs)}</w:body></w:document>')
    overrides = [("word/document.xml", CONTENT_TYPE["document"])]
    overrides += [("word/" + part, CONTENT_TYPE[kind]) for part, (kind, _) in parts.items() if kind in CONTENT_TYPE]
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Default Extension="png" ContentType="image/png"/>' +
             "".join(f'<Override PartName="/{n}" ContentType="{t}"/>' for n, t in overrides) + "</Types>")

    def relationships(table):
        return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">' +
                "".join(f'<Relationship Id="{i}" Type="{REL}{t}" Target="{target}"/>'
                        for i, (t, target) in table.items()) + "</Relationships>")

    entries = [("[Content_Types].xml", types),
               ("_rels/.rels", relationships({"rId1": ("officeDocument", "word/document.xml")})),
               ("word/document.xml", document), ("word/_rels/document.xml.rels", relationships(rels))]
    for part, (kind, data) in parts.items():
        if kind == "rels":
            data = relationships(data)
        entries.append(("word/" + part, data))
    with zipfile.ZipFile(os.path.join(OUT, name), "w") as z:
        for entry, data in entries:
            info = zipfile.ZipInfo(entry, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data.encode() if isinstance(data, str) else data)


def table_properties():
    """Tables with the properties other writers give them and the program does
    not set: a style and its look, shading, margins, an indent, autofit, widths
    in percent and automatic, rows repeated as headings and kept whole, rows
    that skip grid columns, exceptions, revisions, vertical alignment, text
    direction, and cells merged across and down at once."""
    revision = 'w:author="Editor" w:date="2024-03-01T10:00:00Z"'
    side = '<w:{0} w:val="single" w:sz="8" w:space="0" w:color="4F81BD" w:themeColor="accent1"/>'
    borders = "".join(side.format(s) for s in ("top", "left", "bottom", "right", "insideH", "insideV"))

    def cell(text, props="", width='<w:tcW w:w="1667" w:type="pct"/>'):
        return f'<w:tc><w:tcPr>{width}{props}</w:tcPr>{p(text) if text else "<w:p/>"}</w:tc>'

    first = ('<w:tbl><w:tblPr><w:tblStyle w:val="LightGrid"/><w:tblW w:w="4000" w:type="pct"/><w:jc w:val="center"/>'
             '<w:tblInd w:w="113" w:type="dxa"/>'
             f'<w:tblBorders>{borders}</w:tblBorders><w:shd w:val="clear" w:color="auto" w:fill="F2F2F2"/>'
             '<w:tblLayout w:type="autofit"/><w:tblCellMar><w:left w:w="57" w:type="dxa"/>'
             '<w:right w:w="57" w:type="dxa"/></w:tblCellMar><w:tblLook w:val="04A0" w:firstRow="1" w:lastRow="0" '
             'w:firstColumn="1" w:lastColumn="0" w:noHBand="0" w:noVBand="1"/><w:tblCaption w:val="Densities"/>'
             f'<w:tblPrChange w:id="11" {revision}><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr></w:tblPrChange>'
             '</w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>'
             '<w:tr><w:trPr><w:cantSplit/><w:trHeight w:val="400"/><w:tblHeader/></w:trPr>' +
             cell("Material", '<w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/><w:vAlign w:val="center"/>') +
             cell("Density", '<w:shd w:val="clear" w:color="auto" w:fill="D9D9D9"/><w:noWrap/>') +
             cell("Note", '<w:tcBorders><w:bottom w:val="double" w:sz="4" w:space="0" w:color="auto"/></w:tcBorders>')
             + '</w:tr>'
             '<w:tr><w:tblPrEx><w:tblBorders><w:insideV w:val="nil"/></w:tblBorders></w:tblPrEx>'
             '<w:trPr><w:gridBefore w:val="1"/><w:wBefore w:w="2000" w:type="dxa"/>'
             f'<w:ins w:id="12" {revision}/></w:trPr>' +
             cell("Water", '<w:tcMar><w:left w:w="113" w:type="dxa"/></w:tcMar>', '<w:tcW w:w="0" w:type="auto"/>') +
             cell("998", '<w:textDirection w:val="btLr"/>', '<w:tcW w:w="2000" w:type="dxa"/>') + '</w:tr>'
             '<w:tr><w:trPr><w:gridAfter w:val="1"/><w:wAfter w:w="2000" w:type="dxa"/></w:trPr>' +
             cell("Aluminium", f'<w:tcPrChange w:id="13" {revision}><w:tcPr><w:tcW w:w="2000" w:type="dxa"/>'
                  '</w:tcPr></w:tcPrChange>') +
             cell("", '<w:hideMark/>') + '</w:tr></w:tbl>')
    span = '<w:gridSpan w:val="2"/>'
    merged = ('<w:tbl><w:tblPr><w:tblW w:w="6000" w:type="dxa"/><w:tblLayout w:type="fixed"/></w:tblPr>'
              '<w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>'
              '<w:tr>' + cell("across and down", span + '<w:vMerge w:val="restart"/>', '<w:tcW w:w="4000" w:type="dxa"/>')
              + cell("beside", "", '<w:tcW w:w="2000" w:type="dxa"/>') + '</w:tr>'
              '<w:tr>' + cell("", span + '<w:vMerge/>', '<w:tcW w:w="4000" w:type="dxa"/>')
              + cell("down three rows", '<w:vMerge w:val="restart"/>', '<w:tcW w:w="2000" w:type="dxa"/>') + '</w:tr>'
              '<w:tr>' + cell("under", "", '<w:tcW w:w="2000" w:type="dxa"/>')
              + cell("", "", '<w:tcW w:w="2000" w:type="dxa"/>')
              + cell("", '<w:vMerge w:val="continue"/>', '<w:tcW w:w="2000" w:type="dxa"/>') + '</w:tr>'
              '<w:tr>' + cell("last", span, '<w:tcW w:w="4000" w:type="dxa"/>')
              + cell("", '<w:vMerge/>', '<w:tcW w:w="2000" w:type="dxa"/>') + '</w:tr></w:tbl>')
    return (p("A table of other writers' properties.") + first + p("A table merged across and down.") + merged +
            p("After the tables."))


def hand_made():
    package("hand-ruby.docx",
            p("Ruby gives a reading above its base: ") +
            '<w:p><w:r><w:t xml:space="preserve">汉字读作 </w:t></w:r><w:r><w:ruby><w:rubyPr><w:rubyAlign w:val="center"/>'
            '<w:hps w:val="10"/><w:hpsRaise w:val="20"/><w:hpsBaseText w:val="21"/><w:lid w:val="zh-CN"/></w:rubyPr>'
            '<w:rt><w:r><w:t>hàn</w:t></w:r></w:rt><w:rubyBase><w:r><w:t>汉</w:t></w:r></w:rubyBase></w:ruby></w:r>'
            '<w:r><w:ruby><w:rubyPr><w:rubyAlign w:val="center"/><w:hps w:val="10"/><w:hpsRaise w:val="20"/>'
            '<w:hpsBaseText w:val="21"/><w:lid w:val="zh-CN"/></w:rubyPr><w:rt><w:r><w:t>zì</w:t></w:r></w:rt>'
            '<w:rubyBase><w:r><w:t>字</w:t></w:r></w:rubyBase></w:ruby></w:r>'
            '<w:r><w:t xml:space="preserve"> in the standard.</w:t></w:r></w:p>')
    choice = '<mc:Choice Requires="w14">{}</mc:Choice><mc:Fallback>{}</mc:Fallback>'
    package("hand-alternate-content.docx",
            p("Alternate content stands in a paragraph and among paragraphs.") +
            '<w:p><w:r><w:t xml:space="preserve">Inside a paragraph: </w:t></w:r><mc:AlternateContent>' +
            choice.format('<w:r><w:t>chosen words</w:t></w:r>', '<w:r><w:t>fallback words</w:t></w:r>') +
            '</mc:AlternateContent><w:r><w:t xml:space="preserve"> and after.</w:t></w:r></w:p>'
            '<mc:AlternateContent>' +
            choice.format(p("A whole chosen paragraph.") + p("A second chosen paragraph."),
                          p("A whole fallback paragraph.")) +
            '</mc:AlternateContent>' + p("The paragraph after the alternate content."))
    package("hand-ptab-sym.docx",
            '<w:p><w:r><w:t>Left words</w:t></w:r><w:r><w:ptab w:relativeTo="margin" w:alignment="right" '
            'w:leader="none"/></w:r><w:r><w:t>right words</w:t></w:r></w:p>'
            '<w:p><w:r><w:sym w:font="Symbol" w:char="F0B7"/></w:r><w:r><w:t xml:space="preserve"> a bullet of the '
            'Symbol font, and a letter </w:t></w:r><w:r><w:sym w:font="Symbol" w:char="F072"/></w:r>'
            '<w:r><w:t xml:space="preserve"> for density.</w:t></w:r></w:p>')

    def cell(content, extra=""):
        return f'<w:tc><w:tcPr><w:tcW w:w="3000" w:type="dxa"/>{extra}</w:tcPr>{content}</w:tc>'

    RESTART = '<w:vMerge w:val="restart"/>'
    grid = '<w:tblPr><w:tblW w:w="6000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/></w:tblGrid>'
    inner = (f'<w:tbl>{grid}<w:tr>{cell(p("inner one"))}{cell(p("inner two"))}</w:tr></w:tbl>'
             + p("under the inner table"))
    package("hand-tables.docx",
            p("A cell spans two rows, and a table stands in a cell.") +
            f'<w:tbl>{grid}'
            f'<w:tr>{cell(p("spans two rows"), RESTART)}{cell(p("first row"))}</w:tr>'
            f'<w:tr>{cell("<w:p/>", "<w:vMerge/>")}{cell(inner)}</w:tr>'
            '</w:tbl>' + p("After the table."))
    package("hand-table-properties.docx", table_properties())
    theme = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="Kept">'
             '<a:themeElements><a:clrScheme name="Kept"><a:dk1><a:srgbClr val="000000"/></a:dk1><a:lt1><a:srgbClr val="FFFFFF"/></a:lt1>'
             '<a:dk2><a:srgbClr val="1F497D"/></a:dk2><a:lt2><a:srgbClr val="EEECE1"/></a:lt2><a:accent1><a:srgbClr val="4F81BD"/></a:accent1>'
             '<a:accent2><a:srgbClr val="C0504D"/></a:accent2><a:accent3><a:srgbClr val="9BBB59"/></a:accent3>'
             '<a:accent4><a:srgbClr val="8064A2"/></a:accent4><a:accent5><a:srgbClr val="4BACC6"/></a:accent5>'
             '<a:accent6><a:srgbClr val="F79646"/></a:accent6><a:hlink><a:srgbClr val="0000FF"/></a:hlink>'
             '<a:folHlink><a:srgbClr val="800080"/></a:folHlink></a:clrScheme>'
             '<a:fontScheme name="Kept"><a:majorFont><a:latin typeface="DejaVu Serif"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont>'
             '<a:minorFont><a:latin typeface="DejaVu Sans"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme>'
             '<a:fmtScheme name="Kept"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
             '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst>'
             '<a:lnStyleLst><a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
             '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln>'
             '<a:ln w="9525"><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst>'
             '<a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle>'
             '<a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill>'
             '<a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst>'
             '</a:fmtScheme></a:themeElements></a:theme>')
    theme_styles = styles(
        '<w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/><w:basedOn w:val="Normal"/>'
        '<w:next w:val="Normal"/><w:pPr><w:outlineLvl w:val="0"/></w:pPr><w:rPr><w:rFonts w:asciiTheme="majorHAnsi" '
        'w:hAnsiTheme="majorHAnsi" w:eastAsiaTheme="majorEastAsia" w:cstheme="majorBidi"/><w:sz w:val="32"/>'
        '<w:lang w:val="en-GB"/></w:rPr></w:style>'
        '<w:style w:type="paragraph" w:customStyle="1" w:styleId="Quoted"><w:name w:val="Quoted German"/>'
        '<w:basedOn w:val="Normal"/><w:rPr><w:i/><w:lang w:val="de-DE"/></w:rPr></w:style>')
    theme_styles = theme_styles.replace(
        '<w:rPr><w:sz w:val="22"/>',
        '<w:rPr><w:rFonts w:asciiTheme="minorHAnsi" w:hAnsiTheme="minorHAnsi" w:eastAsiaTheme="minorEastAsia" '
        'w:cstheme="minorBidi"/><w:sz w:val="22"/>')
    package("hand-theme-tabs.docx",
            p("Theme fonts", '<w:pPr><w:pStyle w:val="Heading1"/></w:pPr>') +
            p("Body text\tafter a tab at the default stop of half an inch.") .replace("\t", '</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t xml:space="preserve">') +
            p("Ein Satz auf Deutsch, in its own language.", '<w:pPr><w:pStyle w:val="Quoted"/></w:pPr>') +
            '<w:p><w:r><w:rPr><w:rFonts w:asciiTheme="majorHAnsi" w:hAnsiTheme="majorHAnsi"/></w:rPr>'
            '<w:t>A run in the heading font of the theme.</w:t></w:r></w:p>',
            parts={"styles.xml": ("styles", theme_styles),
                   "settings.xml": ("settings", f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                                                f'<w:settings xmlns:w="{W}"><w:defaultTabStop w:val="720"/></w:settings>'),
                   "theme/theme1.xml": ("theme", theme)})
    header = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:hdr {NAMESPACES}>'
              f'<w:p><w:r><w:t xml:space="preserve">Header with a logo </w:t></w:r>{inline_picture("h1", "logo", 1)}</w:p></w:hdr>')
    footnotes = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:footnotes {NAMESPACES}>'
                 '<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
                 '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>'
                 '<w:footnote w:id="1"><w:p><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteRef/></w:r>'
                 f'<w:r><w:t xml:space="preserve"> A note with a picture </w:t></w:r>{inline_picture("f1", "mark", 2)}</w:p></w:footnote>'
                 '</w:footnotes>')
    package("hand-header-footnote-drawings.docx",
            '<w:p><w:r><w:t>The page header shows a picture, and so does the note</w:t></w:r>'
            '<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="1"/></w:r>'
            '<w:r><w:t>.</w:t></w:r></w:p>',
            parts={"header1.xml": ("header", header), "footnotes.xml": ("footnotes", footnotes),
                   "media/logo.png": ("media", PNG), "media/mark.png": ("media", png(16, 16)),
                   "_rels/header1.xml.rels": ("rels", {"h1": ("image", "media/logo.png")}),
                   "_rels/footnotes.xml.rels": ("rels", {"f1": ("image", "media/mark.png")})},
            rels={"rh": ("header", "header1.xml")},
            header_refs='<w:headerReference w:type="default" r:id="rh"/>')


# Shapes as another word processor draws them (fault of a reading that took
# every shape for a text box): inline and anchored, of several geometries,
# with and without text, a group, and a plain text box and a line the model
# reads, which keep their names, their distances from the text and ids of
# their own.
WPS = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"
WPG = "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"
CM = 360000  # EMUs


def preset(name):
    return f'<a:prstGeom prst="{name}"><a:avLst/></a:prstGeom>'


TRIANGLE = ('<a:custGeom><a:avLst/><a:gdLst/><a:ahLst/><a:cxnLst/><a:rect l="0" t="0" r="r" b="b"/><a:pathLst>'
            '<a:path w="100" h="100"><a:moveTo><a:pt x="50" y="0"/></a:moveTo><a:lnTo><a:pt x="100" y="100"/></a:lnTo>'
            '<a:lnTo><a:pt x="0" y="100"/></a:lnTo><a:close/></a:path></a:pathLst></a:custGeom>')


def shape(geometry, cx, cy, fill="C6D9F1", text=None, box=False, at=(0, 0), anchor="ctr", name=None):
    """A shape of `geometry`, filled (None: not) and outlined, with `text` in it."""
    fill_xml = f'<a:solidFill><a:srgbClr val="{fill}"/></a:solidFill>' if fill else '<a:noFill/>'
    content = f'<wps:txbx><w:txbxContent>{p(text)}</w:txbxContent></wps:txbx>' if text else ''
    own = f'<wps:cNvPr id="{name[0]}" name="{name[1]}"/>' if name else ''
    return (f'<wps:wsp xmlns:wps="{WPS}">{own}<wps:cNvSpPr{" txBox=" + chr(34) + "1" + chr(34) if box else ""}/>'
            f'<wps:spPr><a:xfrm><a:off x="{at[0]}" y="{at[1]}"/><a:ext cx="{cx}" cy="{cy}"/></a:xfrm>{geometry}'
            f'{fill_xml}<a:ln w="19050"><a:solidFill><a:srgbClr val="1F3864"/></a:solidFill></a:ln></wps:spPr>'
            f'{content}<wps:bodyPr rot="0" vert="horz" wrap="square" lIns="91440" tIns="45720" rIns="91440" '
            f'bIns="45720" anchor="{anchor}"><a:noAutofit/></wps:bodyPr></wps:wsp>')


def drawing(graphic, cx, cy, id_, name, anchor=None, uri=WPS):
    """A run of a drawing of `graphic`: inline, or anchored (x, y, wrap, behind)
    from the column and the paragraph, in EMUs."""
    frame = f'<wp:extent cx="{cx}" cy="{cy}"/><wp:effectExtent l="0" t="0" r="0" b="0"/>'
    tail = (f'<wp:docPr id="{id_}" name="{name}"/><wp:cNvGraphicFramePr/><a:graphic><a:graphicData uri="{uri}">'
            f'{graphic}</a:graphicData></a:graphic>')
    if anchor is None:
        inner = f'<wp:inline distT="0" distB="0" distL="0" distR="0">{frame}{tail}</wp:inline>'
    else:
        x, y, wrap, behind = anchor
        inner = (f'<wp:anchor distT="45720" distB="45720" distL="114300" distR="114300" simplePos="0" '
                 f'relativeHeight="{251659264 + id_ * 1024}" behindDoc="{behind}" locked="0" layoutInCell="1" '
                 f'allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="column"><wp:posOffset>{x}'
                 f'</wp:posOffset></wp:positionH><wp:positionV relativeFrom="paragraph"><wp:posOffset>{y}'
                 f'</wp:posOffset></wp:positionV>{frame}{wrap}{tail}</wp:anchor>')
    return f'<w:r><w:drawing>{inner}</w:drawing></w:r>'


def shapes():
    square = '<wp:wrapSquare wrapText="bothSides"/>'
    words = prose(6)
    group = (f'<wpg:wgp xmlns:wpg="{WPG}"><wpg:cNvGrpSpPr/><wpg:grpSpPr><a:xfrm><a:off x="0" y="0"/>'
             f'<a:ext cx="{4 * CM}" cy="{2 * CM}"/><a:chOff x="0" y="0"/><a:chExt cx="{4 * CM}" cy="{2 * CM}"/></a:xfrm>'
             '</wpg:grpSpPr>' + shape(preset("ellipse"), 2 * CM, 2 * CM, "F4B183", name=(11, "Group ellipse"))
             + shape(preset("rect"), 2 * CM, CM, "A9D18E", "grouped", True, (2 * CM, CM // 2), name=(12, "Group box"))
             + '</wpg:wgp>')
    line = ('<wps:wsp xmlns:wps="' + WPS + '"><wps:cNvCnPr/><wps:spPr><a:xfrm><a:off x="0" y="0"/>'
            f'<a:ext cx="{5 * CM}" cy="0"/></a:xfrm>{preset("line")}<a:ln w="28575"><a:solidFill>'
            '<a:srgbClr val="C00000"/></a:solidFill></a:ln></wps:spPr><wps:bodyPr/></wps:wsp>')
    body = (p("Shapes drawn by another program") +
            '<w:p><w:r><w:t xml:space="preserve">An ellipse </w:t></w:r>'
            + drawing(shape(preset("ellipse"), CM, CM // 2, "FFC000"), CM, CM // 2, 1, "Inline ellipse")
            + '<w:r><w:t xml:space="preserve"> stands in the text, and so does a rounded box with words </w:t></w:r>'
            + drawing(shape(preset("roundRect"), 3 * CM, CM, "DEEBF7", "inline words"), 3 * CM, CM, 2, "Inline box")
            + '<w:r><w:t xml:space="preserve"> in it.</w:t></w:r></w:p>'
            + '<w:p>' + drawing(shape(preset("star5"), 3 * CM, 3 * CM, "FFD966"), 3 * CM, 3 * CM, 3, "Star",
                                (11 * CM, 0, square, 0))
            + f'<w:r><w:t xml:space="preserve">{words[0]}</w:t></w:r></w:p>'
            + '<w:p>' + drawing(shape(preset("roundRect"), 6 * CM, 2 * CM, "E2F0D9", "Words in an anchored rounded box"),
                                6 * CM, 2 * CM, 4, "Rounded box", (2 * CM, 0, '<wp:wrapTopAndBottom/>', 0))
            + f'<w:r><w:t xml:space="preserve">{words[1]}</w:t></w:r></w:p>'
            + '<w:p>' + drawing(shape(TRIANGLE, 3 * CM, 3 * CM, "F8CBAD"), 3 * CM, 3 * CM, 5, "Triangle",
                                (0, 0, square, 0))
            + f'<w:r><w:t xml:space="preserve">{words[2]}</w:t></w:r></w:p>'
            + '<w:p>' + drawing(group, 4 * CM, 2 * CM, 6, "Group", (10 * CM, CM, '<wp:wrapNone/>', 1), WPG)
            + f'<w:r><w:t xml:space="preserve">{words[3]}</w:t></w:r></w:p>'
            + '<w:p>' + drawing(shape(preset("rect"), 5 * CM, 2 * CM, "FFF2CC", "A plain text box of its own name",
                                      True, anchor="t"), 5 * CM, 2 * CM, 7, "Remarks box", (10 * CM, 0, square, 0))
            + f'<w:r><w:t xml:space="preserve">{words[4]}</w:t></w:r></w:p>'
            + '<w:p>' + drawing(line, 5 * CM, 0, 8, "Rule line", (0, 0, '<wp:wrapTopAndBottom/>', 0))
            + f'<w:r><w:t xml:space="preserve">{words[5]}</w:t></w:r></w:p>'
            + '<w:p><w:r><w:t xml:space="preserve">A picture after the shapes: </w:t></w:r>'
            + inline_picture("pic", "Picture", 9) + '</w:p>')
    package("hand-shapes.docx", body, parts={"media/figure.png": ("media", PNG)}, rels={"pic": ("image", "media/figure.png")})


# Ids that a saved file must hold once only: bookmarks the program numbers
# beside bookmarks inside kept content (a nested table), shown by fields
# that repeat their text.
def ids():
    def cell(content):
        return f'<w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr>{content}</w:tc>'

    def ref(name):
        return (f'<w:r><w:fldChar w:fldCharType="begin"/></w:r><w:r><w:instrText xml:space="preserve"> REF {name} \\h '
                '</w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>(words of ' + name +
                ')</w:t></w:r><w:r><w:fldChar w:fldCharType="end"/></w:r>')

    grid = '<w:tblPr><w:tblW w:w="8000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid>'
    inner = (f'<w:tbl>{grid}<w:tr>{cell(p("inner cell"))}'
             + cell('<w:p><w:bookmarkStart w:id="0" w:name="inner"/><w:r><w:t>Inner words</w:t></w:r>'
                    '<w:bookmarkEnd w:id="0"/></w:p>') + '</w:tr></w:tbl>')
    body = ('<w:p><w:bookmarkStart w:id="7" w:name="outer"/><w:r><w:t>Outer words</w:t></w:r><w:bookmarkEnd w:id="7"/>'
            '<w:r><w:t xml:space="preserve"> stand in front of the table.</w:t></w:r></w:p>'
            f'<w:tbl>{grid}<w:tr>{cell(p("outer cell"))}{cell(p("a table in the cell:") + inner + p("under it"))}</w:tr></w:tbl>'
            + '<w:p><w:r><w:t xml:space="preserve">The outer bookmark says: </w:t></w:r>' + ref("outer") + '</w:p>'
            + '<w:p><w:r><w:t xml:space="preserve">The inner bookmark says: </w:t></w:r>' + ref("inner") + '</w:p>')
    package("hand-ids.docx", body)


# A style the file names as a built-in style's local name is written back
# under that name.
def style_names():
    named = styles(
        '<w:style w:type="paragraph" w:styleId="a3"><w:name w:val="正文缩进"/><w:basedOn w:val="Normal"/>'
        '<w:pPr><w:ind w:firstLine="420"/></w:pPr><w:rPr><w:color w:val="2F5496"/></w:rPr></w:style>'
        '<w:style w:type="paragraph" w:styleId="2"><w:name w:val="标题 2"/><w:basedOn w:val="Normal"/>'
        '<w:next w:val="Normal"/><w:pPr><w:outlineLvl w:val="1"/></w:pPr><w:rPr><w:b/><w:sz w:val="28"/></w:rPr></w:style>')
    package("hand-style-names.docx",
            p("样式名 Style names", '<w:pPr><w:pStyle w:val="2"/></w:pPr>') +
            p("正文缩进的段落。A paragraph of the style the file names 正文缩进.", '<w:pPr><w:pStyle w:val="a3"/></w:pPr>'),
            parts={"styles.xml": ("styles", named)})


# What the program adds to another writer's file: footnote separators of the
# file's own (by ids of its own, the separator drawing no line, each paragraph
# with its own properties), footnote numbers in a character style, and a tab
# stop that a paragraph clears from its style.
def added_by_the_program():
    footnote_styles = styles(
        '<w:style w:type="paragraph" w:styleId="FootnoteText"><w:name w:val="footnote text"/><w:basedOn w:val="Normal"/>'
        '<w:rPr><w:sz w:val="18"/></w:rPr></w:style>'
        '<w:style w:type="character" w:styleId="FootnoteReference"><w:name w:val="footnote reference"/>'
        '<w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style>'
        '<w:style w:type="paragraph" w:styleId="Tabbed"><w:name w:val="Tabbed"/><w:basedOn w:val="Normal"/>'
        '<w:pPr><w:tabs><w:tab w:val="left" w:pos="2880"/></w:tabs></w:pPr></w:style>')
    ref = '<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id="{}"/></w:r>'
    note = ('<w:footnote w:id="{0}"><w:p><w:pPr><w:pStyle w:val="FootnoteText"/></w:pPr><w:r><w:rPr>'
            '<w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteRef/></w:r><w:r><w:t xml:space="preserve"> {1}</w:t>'
            '</w:r></w:p></w:footnote>')
    footnotes = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:footnotes {NAMESPACES}>'
                 '<w:footnote w:type="separator" w:id="0"><w:p><w:pPr><w:spacing w:after="0"/></w:pPr></w:p></w:footnote>'
                 '<w:footnote w:type="continuationSeparator" w:id="1"><w:p><w:pPr><w:spacing w:after="0"/></w:pPr>'
                 '<w:r><w:continuationSeparator/></w:r></w:p></w:footnote>'
                 + note.format(2, "The first note, in the file's note style.")
                 + note.format(3, "The second note.") + '</w:footnotes>')
    settings = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:settings xmlns:w="{W}">'
                '<w:defaultTabStop w:val="720"/><w:footnotePr><w:footnote w:id="0"/><w:footnote w:id="1"/>'
                '</w:footnotePr></w:settings>')
    body = ('<w:p><w:r><w:t>Notes whose numbers the file sets in a character style</w:t></w:r>' + ref.format(2)
            + '<w:r><w:t xml:space="preserve"> and a second one</w:t></w:r>' + ref.format(3) + '<w:r><w:t>.</w:t></w:r></w:p>'
            + p("Style\ttab stop at two inches.", '<w:pPr><w:pStyle w:val="Tabbed"/></w:pPr>')
            + p("Cleared\tthe style's stop: this tab goes to the default one.",
                '<w:pPr><w:pStyle w:val="Tabbed"/><w:tabs><w:tab w:val="clear" w:pos="2880"/></w:tabs></w:pPr>'))
    body = body.replace("\t", '</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t xml:space="preserve">')
    package("hand-added-by-the-program.docx", body,
            parts={"styles.xml": ("styles", footnote_styles), "footnotes.xml": ("footnotes", footnotes),
                   "settings.xml": ("settings", settings)})


# A package with no styles and no settings, which leaves its text's look and
# its default tab stops to the program that opens it: a save must not give it
# the program's fonts, language or justified body text, nor settings (the
# office suite sets the tabs of a package without them otherwise).
def no_styles():
    tabbed = p("Tabs\tat\t\tthe\t\t\t\tdefault stops.").replace(
        "\t", '</w:t></w:r><w:r><w:tab/></w:r><w:r><w:t xml:space="preserve">')
    package("hand-no-styles.docx", tabbed + "".join(p(text) for text in prose(2)), parts={"styles.xml": None})


# Kept blocks with no paragraph behind them: a nested table last in its cell,
# and an imported chunk last in the body.
def blocks_last():
    grid = '<w:tblPr><w:tblW w:w="6000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="3000"/><w:gridCol w:w="3000"/></w:tblGrid>'

    def cell(content):
        return f'<w:tc><w:tcPr><w:tcW w:w="3000" w:type="dxa"/></w:tcPr>{content}</w:tc>'

    inner = ('<w:tbl><w:tblPr><w:tblW w:w="2800" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="1400"/>'
             '<w:gridCol w:w="1400"/></w:tblGrid><w:tr>' + cell(p("inner one")).replace("3000", "1400")
             + cell(p("inner two")).replace("3000", "1400") + '</w:tr></w:tbl>')
    package("hand-blocks-last.docx",
            p("A table in a cell ends the cell, and an imported chunk ends the text.") +
            f'<w:tbl>{grid}<w:tr>{cell(p("beside"))}{cell(p("over the inner table") + inner)}</w:tr></w:tbl>'
            + p("After the table.") + '<w:altChunk r:id="chunk"/>',
            parts={"chunk.txt": ("aFChunk", "Imported words.")}, rels={"chunk": ("aFChunk", "chunk.txt")})


# Fields as other writers leave them: locked and dirty, nested in another
# field's code (in the body and in a header), form fields with their data,
# and a table of contents with switches the program does not set.
def instr(code):
    return f'<w:r><w:instrText xml:space="preserve">{code}</w:instrText></w:r>'


def field_char(kind, attributes="", inside=""):
    if inside:
        return f'<w:r><w:fldChar w:fldCharType="{kind}"{attributes}>{inside}</w:fldChar></w:r>'
    return f'<w:r><w:fldChar w:fldCharType="{kind}"{attributes}/></w:r>'


def complex_field(code, result="", attributes="", data="", separate=True):
    """A field of begin, code, separate, result and end; `code` and `result`
    are runs (a code given as a string is one run of it)."""
    if not code.startswith("<"):
        code = instr(code)
    if result and not result.startswith("<"):
        result = f'<w:r><w:t xml:space="preserve">{result}</w:t></w:r>'
    return (field_char("begin", attributes, data) + code + (field_char("separate") if separate else "") + result +
            field_char("end"))


def nested_page_fields():
    """IF { PAGE } = 1 "…" "…" and = { PAGE } + 100: fields with a PAGE field
    in their code, and that field's result."""
    page = complex_field(" PAGE ", "1")
    choice = complex_field(instr(" IF ") + page + instr(' = 1 "on the first page" "on another page" '),
                           "on the first page")
    sum_ = complex_field(instr(" = ") + page + instr(" + 100 "), "101")
    return choice, sum_


def fields():
    locked = ' w:fldLock="1"'
    date = complex_field(' DATE \\@ "yyyy-MM-dd" ', "2001-02-03", locked)
    printed = complex_field(' PRINTDATE \\@ "yyyy-MM-dd" ', "2002-03-04", locked)
    dirty = complex_field(" NUMPAGES ", "7", ' w:dirty="true"')
    simple = ('<w:fldSimple w:instr=" DATE \\@ &quot;yyyy&quot; " w:fldLock="1"><w:r><w:t>1999</w:t></w:r>'
              '</w:fldSimple>')
    choice, sum_ = nested_page_fields()
    form = '<w:name w:val="{0}"/><w:enabled/><w:calcOnExit w:val="0"/>{1}'
    text_input = complex_field(" FORMTEXT ", "water", data="<w:ffData>" + form.format(
        "Sample", '<w:textInput><w:default w:val="water"/><w:maxLength w:val="20"/></w:textInput>') + "</w:ffData>")
    check_box = complex_field(" FORMCHECKBOX ", data="<w:ffData>" + form.format(
        "Weighed", '<w:checkBox><w:sizeAuto/><w:default w:val="1"/></w:checkBox>') + "</w:ffData>", separate=False)
    drop_down = complex_field(" FORMDROPDOWN ", data="<w:ffData>" + form.format(
        "Material", '<w:ddList><w:result w:val="1"/><w:listEntry w:val="water"/><w:listEntry w:val="aluminium"/>'
        '<w:listEntry w:val="glass"/></w:ddList>') + "</w:ffData>", separate=False)

    def line(text, *content):
        return f'<w:p><w:r><w:t xml:space="preserve">{text}</w:t></w:r>{"".join(content)}</w:p>'

    header = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:hdr {NAMESPACES}>' +
              line("Fixed date ", date) + line("Page plus a hundred: ", sum_) + line("Which page: ", choice) +
              "</w:hdr>")
    package("hand-fields.docx",
            line("A date the writer fixed: ", date) + line("Printed on: ", printed) +
            line("A simple field fixed: ", simple) + line("Pages, to be updated: ", dirty) +
            line("Which page: ", choice) + line("Page plus a hundred: ", sum_) +
            line("Sample ", text_input, '<w:r><w:t xml:space="preserve"> weighed </w:t></w:r>', check_box,
                 '<w:r><w:t xml:space="preserve"> of </w:t></w:r>', drop_down),
            parts={"header1.xml": ("header", header)},
            rels={"rh": ("header", "header1.xml")},
            header_refs='<w:headerReference w:type="default" r:id="rh"/>')


def contents():
    """A table of contents as the word processor writes it: \\o "1-3" \\h \\z \\u,
    its entries links to the headings' bookmarks with their page numbers."""
    headings = [("_Toc100", "1 Scope", 1), ("_Toc101", "1.1 Samples", 2), ("_Toc102", "2 Method", 1)]

    def entry(anchor, text, level, first=False, last=False):
        opening = complex_field(' TOC \\o "1-3" \\h \\z \\u ', "")[:-len(field_char("end"))] if first else ""
        page = complex_field(f" PAGEREF {anchor} \\h ", "1")
        return (f'<w:p><w:pPr><w:pStyle w:val="TOC{level}"/><w:tabs><w:tab w:val="right" w:leader="dot" '
                f'w:pos="9016"/></w:tabs></w:pPr>{opening}<w:hyperlink w:anchor="{anchor}" w:history="1">'
                f'<w:r><w:t>{text}</w:t></w:r><w:r><w:tab/></w:r>{page}</w:hyperlink></w:p>')

    toc = "".join(entry(*h, first=i == 0) for i, h in enumerate(headings))
    toc += f'<w:p>{field_char("end")}</w:p>'
    body = p("Contents", '<w:pPr><w:pStyle w:val="TOCHeading"/></w:pPr>') + toc
    for i, (anchor, text, level) in enumerate(headings):
        body += (f'<w:p><w:pPr><w:pStyle w:val="Heading{level}"/></w:pPr><w:bookmarkStart w:id="{i}" '
                 f'w:name="{anchor}"/><w:r><w:t>{text}</w:t></w:r><w:bookmarkEnd w:id="{i}"/></w:p>')
        body += p(SENTENCES[i])
    style = ('<w:style w:type="paragraph" w:styleId="{0}"><w:name w:val="{1}"/><w:basedOn w:val="Normal"/>'
             '<w:next w:val="Normal"/><w:pPr>{2}</w:pPr></w:style>')
    package("hand-contents.docx", body, parts={"styles.xml": ("styles", styles(
        style.format("Heading1", "heading 1", '<w:outlineLvl w:val="0"/>') +
        style.format("Heading2", "heading 2", '<w:outlineLvl w:val="1"/>') +
        style.format("TOCHeading", "TOC Heading", "") +
        style.format("TOC1", "toc 1", "") + style.format("TOC2", "toc 2", '<w:ind w:left="220"/>')))})


# Footnotes whose references stand in content the program keeps as it was
# read: a tracked deletion, a tracked move (from and to), a nested table and
# alternate content, among footnotes referenced from plain text.
def footnotes_in_kept_content():
    revision = 'w:author="Editor" w:date="2024-03-01T10:00:00Z"'

    def ref(n):
        return f'<w:r><w:rPr><w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteReference w:id="{n}"/></w:r>'

    def words(text, deleted=False):
        tag = "w:delText" if deleted else "w:t"
        return f'<w:r><{tag} xml:space="preserve">{text}</{tag}></w:r>'

    notes = {1: "The first note, of plain text.", 2: "A note of deleted words.", 3: "A note of words moved away.",
             4: "A note of words moved here.", 5: "A note in a nested table.", 6: "A note in alternate content.",
             7: "The last note, of plain text again."}
    grid = '<w:tblPr><w:tblW w:w="6000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="6000"/></w:tblGrid>'
    cell = '<w:tc><w:tcPr><w:tcW w:w="6000" w:type="dxa"/></w:tcPr>{}</w:tc>'
    inner = f'<w:tbl>{grid}<w:tr>{cell.format("<w:p>" + words("Inside the inner table") + ref(5) + "</w:p>")}</w:tr></w:tbl>'
    body = ("<w:p>" + words("Plain text with a note") + ref(1) + words(".") + "</w:p>"
            "<w:p>" + words("Text of which ") + f'<w:del w:id="21" {revision}>' + words("some words", True) + ref(2) +
            words(" went", True) + "</w:del>" + words(" away.") + "</w:p>"
            "<w:p>" + f'<w:moveFromRangeStart w:id="22" w:name="move1" {revision}/><w:moveFrom w:id="23" {revision}>' +
            words("Words moved", True).replace("w:delText", "w:t") + ref(3) + '</w:moveFrom><w:moveFromRangeEnd w:id="22"/>' +
            words(" from here.") + "</w:p>"
            "<w:p>" + words("To here: ") + f'<w:moveToRangeStart w:id="24" w:name="move1" {revision}/>'
            f'<w:moveTo w:id="25" {revision}>' + words("words moved") + ref(4) + '</w:moveTo><w:moveToRangeEnd w:id="24"/>'
            "</w:p>"
            f'<w:tbl>{grid}<w:tr>{cell.format(p("The outer table holds a table.") + inner + p("Under it."))}</w:tr></w:tbl>'
            "<w:p>" + words("Alternate content: ") + '<mc:AlternateContent><mc:Choice Requires="w14">' +
            words("chosen words") + ref(6) + "</mc:Choice><mc:Fallback>" + words("fallback words") + ref(6) +
            "</mc:Fallback></mc:AlternateContent>" + words(" and after.") + "</w:p>"
            "<w:p>" + words("The last plain note") + ref(7) + words(".") + "</w:p>")
    footnotes = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:footnotes {NAMESPACES}>'
                 '<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
                 '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r>'
                 '</w:p></w:footnote>' +
                 "".join(f'<w:footnote w:id="{n}"><w:p><w:pPr><w:pStyle w:val="FootnoteText"/></w:pPr><w:r><w:rPr>'
                         f'<w:rStyle w:val="FootnoteReference"/></w:rPr><w:footnoteRef/></w:r><w:r>'
                         f'<w:t xml:space="preserve"> {text}</w:t></w:r></w:p></w:footnote>'
                         for n, text in notes.items()) + "</w:footnotes>")
    note_styles = styles(
        '<w:style w:type="paragraph" w:styleId="FootnoteText"><w:name w:val="footnote text"/><w:basedOn w:val="Normal"/>'
        '<w:rPr><w:sz w:val="18"/></w:rPr></w:style>'
        '<w:style w:type="character" w:styleId="FootnoteReference"><w:name w:val="footnote reference"/>'
        '<w:rPr><w:vertAlign w:val="superscript"/></w:rPr></w:style>')
    package("hand-footnotes-kept.docx", body,
            parts={"styles.xml": ("styles", note_styles), "footnotes.xml": ("footnotes", footnotes)})


def numbering_part(kind, levels, lists):
    """A numbering part of one template of `kind` (w:multiLevelType) with
    `levels`, and `lists` (w:num) of it."""
    CONTENT_TYPE.setdefault("numbering", "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml")
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:numbering xmlns:w="{W}">'
            f'<w:abstractNum w:abstractNumId="0"><w:multiLevelType w:val="{kind}"/>{levels}</w:abstractNum>{lists}'
            '</w:numbering>')


# Lists of one template: one that starts at 5 by an override of its level's
# start, lists that override nothing, and one that overrides the level's
# form (letters).
def list_overrides():
    level = ('<w:lvl w:ilvl="{0}"><w:start w:val="1"/><w:numFmt w:val="{1}"/><w:lvlText w:val="{2}"/>'
             '<w:lvlJc w:val="left"/><w:pPr><w:ind w:left="{3}" w:hanging="360"/></w:pPr></w:lvl>')
    numbering = numbering_part("hybridMultilevel",
                               level.format(0, "decimal", "%1)", 720) + level.format(1, "lowerRoman", "%2.", 1440),
                               '<w:num w:numId="1"><w:abstractNumId w:val="0"/><w:lvlOverride w:ilvl="0">'
                               '<w:startOverride w:val="5"/></w:lvlOverride></w:num>'
                               '<w:num w:numId="2"><w:abstractNumId w:val="0"/></w:num>'
                               '<w:num w:numId="3"><w:abstractNumId w:val="0"/></w:num>'
                               '<w:num w:numId="4"><w:abstractNumId w:val="0"/><w:lvlOverride w:ilvl="0">'
                               '<w:startOverride w:val="3"/>' + level.format(0, "upperLetter", "%1.", 720) +
                               '</w:lvlOverride></w:num>')

    def item(num, text, ilvl=0):
        return p(text, f'<w:pPr><w:numPr><w:ilvl w:val="{ilvl}"/><w:numId w:val="{num}"/></w:numPr></w:pPr>')

    body = (p("A list that starts at five:") + "".join(item(1, f"Step {k} of the first list") for k in range(4)) +
            p("A list of the same template that overrides nothing:") +
            item(2, "First of the second list") + item(2, "A point under it", 1) + item(2, "Second of the second list") +
            p("Another list of the template that overrides nothing:") +
            item(3, "First of the third list") + item(3, "Second of the third list") +
            p("A list whose level is overridden to letters from C:") +
            "".join(item(4, f"Lettered item {k}") for k in range(3)) + p("After the lists."))
    package("hand-list-overrides.docx", body, parts={"numbering.xml": ("numbering", numbering)},
            rels={"rn": ("numbering", "numbering.xml")})


# Fields that stand first in a wrapper around runs: a simple field first in a
# hyperlink, a field of begin and end first in a content control and wholly
# in a tracked insertion, each showing its page's number.
def fields_in_wrappers():
    revision = 'w:author="Editor" w:date="2024-03-01T10:00:00Z"'
    page = complex_field(" PAGE ", "1")
    body = (f'<w:p><w:bookmarkStart w:id="0" w:name="Target"/><w:r><w:t>The target.</w:t></w:r>'
            '<w:bookmarkEnd w:id="0"/></w:p>'
            '<w:p><w:r><w:t xml:space="preserve">The target is on page </w:t></w:r><w:hyperlink w:anchor="Target">'
            '<w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple><w:r><w:t xml:space="preserve">, '
            'see there</w:t></w:r></w:hyperlink><w:r><w:t>.</w:t></w:r></w:p>'
            '<w:p><w:r><w:t xml:space="preserve">A content control holds page </w:t></w:r><w:sdt><w:sdtPr>'
            '<w:alias w:val="Page"/><w:id w:val="41"/></w:sdtPr><w:sdtContent>' + page +
            '</w:sdtContent></w:sdt><w:r><w:t>.</w:t></w:r></w:p>'
            '<w:p><w:r><w:t xml:space="preserve">An insertion holds page </w:t></w:r>'
            f'<w:ins w:id="42" {revision}>' + page + '</w:ins><w:r><w:t>.</w:t></w:r></w:p>')
    package("hand-fields-in-wrappers.docx", body)


# python-docx's page break: a paragraph that holds nothing but the break,
# before a heading that must open the next page.
def python_docx_page_break():
    try:
        import docx
    except ImportError:
        print("python3-docx is not installed: its page break is not made", file=sys.stderr)
        return
    d = docx.Document()
    d.add_heading("Measuring density", level=1)
    d.add_paragraph(prose(1)[0])
    d.add_page_break()
    d.add_heading("Reporting the results", level=1)
    d.add_paragraph(SENTENCES[7])
    d.save(os.path.join(OUT, "python-docx-page-break.docx"))


# Marks inside formulas: a bookmark wholly inside one, one that ends inside a
# display formula, and a PAGE field whose begin, code and separate stand at
# the end of a formula in front of it (as this program once saved them).
def marks_in_formulas():
    math = 'xmlns:m="http://schemas.openxmlformats.org/officeDocument/2006/math"'

    def math_run(text):
        return f'<m:r><m:t>{text}</m:t></m:r>'

    body = ('<w:p><w:r><w:t xml:space="preserve">The area </w:t></w:r>'
            f'<m:oMath {math}><w:bookmarkStart w:id="0" w:name="Area"/>{math_run("S=ab")}<w:bookmarkEnd w:id="0"/>'
            '</m:oMath><w:r><w:t xml:space="preserve"> is drawn.</w:t></w:r></w:p>'
            '<w:p><w:bookmarkStart w:id="1" w:name="Volume"/><w:r><w:t>The volume reads</w:t></w:r>'
            f'<m:oMathPara {math}><m:oMath>{math_run("V=abc")}<w:bookmarkEnd w:id="1"/></m:oMath></m:oMathPara></w:p>'
            '<w:p><w:r><w:t xml:space="preserve">On page </w:t></w:r>'
            f'<m:oMath {math}>{math_run("n+1")}' + field_char("begin") + instr("PAGE") + field_char("separate") +
            '</m:oMath><w:r><w:t>1</w:t></w:r>' + field_char("end") + '<w:r><w:t xml:space="preserve"> of the text.</w:t></w:r></w:p>')
    package("hand-marks-in-formulas.docx", body)


# A field whose end lies inside a tracked deletion, with the deleted words of
# its result in front of the end.
def field_end_deleted():
    revision = 'w:author="Editor" w:date="2024-03-01T10:00:00Z"'
    body = ('<w:p><w:r><w:t xml:space="preserve">Weighed on </w:t></w:r>' + field_char("begin", ' w:fldLock="1"') +
            instr(' DATE \\@ "yyyy-MM-dd" ') + field_char("separate") + '<w:r><w:t>2024-03-01</w:t></w:r>'
            f'<w:del w:id="51" {revision}><w:r><w:delText xml:space="preserve"> (the first weighing)</w:delText></w:r>' +
            field_char("end") + '</w:del><w:r><w:t xml:space="preserve"> and again later.</w:t></w:r></w:p>')
    package("hand-field-end-deleted.docx", body)


# python-docx's tables of two faults: a column merged down the whole table
# (the cursor walked paragraph by paragraph from it must reach every row),
# and a row that skips the grid's first column of a centred table, with an
# empty paragraph behind the table for an end line (which must leave that
# row where it is).
def python_docx_tables():
    try:
        import docx
        from docx.enum.table import WD_TABLE_ALIGNMENT
        from docx.oxml import OxmlElement
        from docx.oxml.ns import qn
    except ImportError:
        print("python3-docx is not installed: its files are not made", file=sys.stderr)
        return
    d = docx.Document()
    d.add_paragraph("Properties of one sample, its material merged down the first column.")
    table = grid_table(d, [("Water", "Density", "998 kg per cubic metre"), ("", "Viscosity", "1.0 mPa s"),
                           ("", "Surface tension", "72.8 mN per metre"), ("", "Boiling point", "100 degrees")])
    table.cell(0, 0).merge(table.cell(3, 0))
    d.add_paragraph("After the table.")
    d.save(os.path.join(OUT, "python-docx-merged-down.docx"))

    d = docx.Document()
    d.add_paragraph("A centred table whose second row skips the grid's first column.")
    table = grid_table(d, [("Material", "Density", "Note"), ("", "998", "water at 20 degrees"),
                           ("Aluminium", "2700", "rolled sheet")])
    table.alignment = WD_TABLE_ALIGNMENT.CENTER
    tr = table.rows[1]._tr
    tr.remove(tr.tc_lst[0])
    skip = OxmlElement("w:gridBefore")
    skip.set(qn("w:val"), "1")
    tr.get_or_add_trPr().insert(0, skip)
    d.add_paragraph()
    d.save(os.path.join(OUT, "python-docx-row-skipping-a-column.docx"))


# A table of contents whose entries link to their headings (\\h), over
# numbered headings, as the word processor writes it: each entry a hyperlink
# to its heading's bookmark, its number and title apart by a tab, its page
# a PAGEREF field; the field's end in a paragraph of its own, and a bookmark
# on the heading right behind it. A field update builds it again as it was.
def contents_numbered():
    level = ('<w:lvl w:ilvl="{0}"><w:start w:val="1"/><w:numFmt w:val="decimal"/><w:pStyle w:val="Heading{1}"/>'
             '<w:lvlText w:val="{2}"/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="{3}" w:hanging="{3}"/></w:pPr></w:lvl>')
    numbering = numbering_part("multilevel", level.format(0, 1, "%1", 432) + level.format(1, 2, "%1.%2", 576),
                               '<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>')
    headings = [("_Toc200", "1", "Scope", 1), ("_Toc201", "1.1", "Samples", 2), ("_Toc202", "2", "Method", 1),
                ("_Toc203", "2.1", "Weighing", 2)]
    link = '<w:r><w:rPr><w:rStyle w:val="Hyperlink"/><w:noProof/></w:rPr>{}</w:r>'

    def entry(anchor, number, text, level, first=False):
        opening = complex_field(' TOC \\o "1-3" \\h \\z \\u ', "")[:-len(field_char("end"))] if first else ""
        page = complex_field(f" PAGEREF {anchor} \\h ", "1")
        indent = 220 * (level - 1)
        return (f'<w:p><w:pPr><w:pStyle w:val="TOC{level}"/><w:tabs><w:tab w:val="left" w:pos="{indent + 440}"/>'
                f'<w:tab w:val="right" w:leader="dot" w:pos="9016"/></w:tabs></w:pPr>{opening}'
                f'<w:hyperlink w:anchor="{anchor}" w:history="1">' + link.format(f"<w:t>{number}</w:t>") +
                link.format("<w:tab/>") + link.format(f"<w:t>{text}</w:t>") + link.format("<w:tab/>") + page +
                '</w:hyperlink></w:p>')

    body = p("Contents", '<w:pPr><w:pStyle w:val="TOCHeading"/></w:pPr>')
    body += "".join(entry(anchor, number, text, level, i == 0) for i, (anchor, number, text, level) in enumerate(headings))
    body += f'<w:p>{field_char("end")}</w:p>'
    for i, (anchor, _, text, level) in enumerate(headings):
        body += (f'<w:p><w:pPr><w:pStyle w:val="Heading{level}"/></w:pPr><w:bookmarkStart w:id="{i}" '
                 f'w:name="{anchor}"/><w:r><w:t>{text}</w:t></w:r><w:bookmarkEnd w:id="{i}"/></w:p>')
        body += p(SENTENCES[i])
    style = ('<w:style w:type="paragraph" w:styleId="{0}"><w:name w:val="{1}"/><w:basedOn w:val="Normal"/>'
             '<w:next w:val="Normal"/><w:pPr>{2}</w:pPr></w:style>')
    numbered = '<w:numPr><w:ilvl w:val="{0}"/><w:numId w:val="1"/></w:numPr><w:outlineLvl w:val="{0}"/>'
    package("hand-contents-numbered.docx", body, parts={
        "numbering.xml": ("numbering", numbering),
        "styles.xml": ("styles", styles(
            style.format("Heading1", "heading 1", numbered.format(0)) +
            style.format("Heading2", "heading 2", numbered.format(1)) +
            style.format("TOCHeading", "TOC Heading", "") + style.format("TOC1", "toc 1", '<w:spacing w:after="100"/>') +
            style.format("TOC2", "toc 2", '<w:spacing w:after="100"/><w:ind w:left="220"/>') +
            '<w:style w:type="character" w:styleId="Hyperlink"><w:name w:val="Hyperlink"/>'
            '<w:rPr><w:color w:val="0563C1"/><w:u w:val="single"/></w:rPr></w:style>'))},
        rels={"rn": ("numbering", "numbering.xml")})


# Bookmarks whose start and end stand on either side of a nested table's
# edge: from inside a nested table to behind the outer table, from in front
# of the outer table into a nested table, and from one nested table into
# another.
def bookmarks_across_nested_tables():
    def cell(content):
        return f'<w:tc><w:tcPr><w:tcW w:w="4000" w:type="dxa"/></w:tcPr>{content}</w:tc>'

    def mark(kind, id_, name=""):
        return f'<w:bookmark{kind} w:id="{id_}"' + (f' w:name="{name}"' if name else "") + "/>"

    def run(text):
        return f'<w:r><w:t xml:space="preserve">{text}</w:t></w:r>'

    grid = '<w:tblPr><w:tblW w:w="8000" w:type="dxa"/></w:tblPr><w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid>'

    def outer(label, inner_paragraph):
        inner = f'<w:tbl>{grid}<w:tr>{cell(p("inner " + label))}{cell(inner_paragraph)}</w:tr></w:tbl>'
        return f'<w:tbl>{grid}<w:tr>{cell(p("outer " + label))}{cell(p("over it") + inner + p("under it"))}</w:tr></w:tbl>'

    body = ('<w:p>' + mark("Start", 1, "intoInner") + run("From here into the first inner table.") + '</w:p>' +
            outer("one", '<w:p>' + mark("Start", 2, "fromInner") + run("Inner words") + mark("End", 1) +
                  mark("Start", 3, "innerToInner") + '</w:p>') +
            '<w:p>' + run("Behind the first outer table.") + mark("End", 2) + '</w:p>' +
            outer("two", '<w:p>' + run("Second inner words") + mark("End", 3) + '</w:p>') +
            p("After the tables."))
    package("hand-bookmarks-nested.docx", body)


# Alternate content inside runs, as the word processor writes shapes: a
# shape of the drawing markup and the same in VML as the fallback, which
# here also refers to a footnote that nothing else refers to.
def alternate_content_fallbacks():
    ellipse = drawing(shape(preset("ellipse"), CM, CM // 2, "FFC000"), CM, CM // 2, 1, "Ellipse")
    ellipse = ellipse[len("<w:r>"):-len("</w:r>")]
    oval = ('<w:pict xmlns:v="urn:schemas-microsoft-com:vml"><v:oval style="width:28.35pt;height:14.2pt" '
            'fillcolor="#FFC000" strokecolor="#1F3864"/></w:pict>')

    def ref(n):
        return f'<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="{n}"/></w:r>'

    # The office suite pairs notes with the references it reads by their
    # order in the notes' part: the note only a fallback refers to comes last.
    notes = {1: "A note of the text.", 2: "The last plain note.", 3: "A note only the fallback refers to."}
    footnotes = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:footnotes {NAMESPACES}>'
                 '<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
                 '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r>'
                 '</w:p></w:footnote>' +
                 "".join(f'<w:footnote w:id="{n}"><w:p><w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr>'
                         f'<w:footnoteRef/></w:r><w:r><w:t xml:space="preserve"> {text}</w:t></w:r></w:p></w:footnote>'
                         for n, text in notes.items()) + "</w:footnotes>")
    body = ('<w:p><w:r><w:t xml:space="preserve">A note of the text</w:t></w:r>' + ref(1) + '<w:r><w:t>.</w:t></w:r></w:p>'
            '<w:p><w:r><w:t>The last plain note</w:t></w:r>' + ref(2) +
            f'<w:r><w:t xml:space="preserve">, and a shape </w:t></w:r><w:r><mc:AlternateContent xmlns:wps="{WPS}">'
            f'<mc:Choice Requires="wps">{ellipse}</mc:Choice><mc:Fallback>{oval}'
            '<w:footnoteReference w:id="3"/></mc:Fallback></mc:AlternateContent></w:r><w:r><w:t>.</w:t></w:r></w:p>')
    package("hand-alternate-fallbacks.docx", body, parts={"footnotes.xml": ("footnotes", footnotes)})


# The office suite's own notes: it writes two footnote character styles
# ("Footnote Characters" for the number in the note, "Footnote Reference"
# for the mark in the text) and reads them back by their order.
OFFICE_FOOTNOTES_NOTE = ('<text:note text:id="n{0}" text:note-class="footnote"><text:note-citation>{0}</text:note-citation>'
                         '<text:note-body><text:p>{1}</text:p></text:note-body></text:note>')
OFFICE_FOOTNOTES = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {ODF_NAMESPACES} office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:body><office:text>
{"".join(f"<text:p>{text}{OFFICE_FOOTNOTES_NOTE.format(n + 1, SENTENCES[-1 - n])}</text:p>" for n, text in enumerate(SENTENCES))}
</office:text></office:body></office:document>
"""


os.makedirs(OUT, exist_ok=True)
try:
    python_docx()
    pandoc()
    office()
    hand_made()
    shapes()
    ids()
    style_names()
    added_by_the_program()
    no_styles()
    blocks_last()
    fields()
    contents()
    footnotes_in_kept_content()
    list_overrides()
    fields_in_wrappers()
    python_docx_page_break()
    marks_in_formulas()
    field_end_deleted()
    python_docx_tables()
    contents_numbered()
    office({"office-footnotes.fodt": OFFICE_FOOTNOTES})
    bookmarks_across_nested_tables()
    alternate_content_fallbacks()
finally:
    shutil.rmtree(WORK, ignore_errors=True)
