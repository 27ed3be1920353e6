#!/usr/bin/python3
"""Checks an exported adventure-record site with a tolerant HTML5 parser.

usage: check_export_html.py GAME-FOLDER

The pages are HTML 4.01 written as the game writes them; a browser reads them
with its error recovery. The parser may report only the constructs the pages
are written with on purpose (the frameset document type, the menu bar's
second row without its own row tag, the extra cell end of an achievement
row); anything else is a fault. A row that a cell of the row above spans
into keeps that row's stripe. Also: the document type and the character set
declaration as bytes, one anchor per class opened, unique anchors, links to
written pages resolving, and every second row of a striped table striped.
Pages are read as cp932 (Microsoft's Shift-JIS), which is what they hold.
"""
import os
import re
import sys

import html5lib

SITE = "冒険データ"
DOCTYPE = (b"<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Frameset//EN' "
           b"'http://www.w3.org/TR/html4/frameset.dtd'> \n<html>\n<head>\n")
META = b"<meta http-equiv='Content-Type' content='text/html; charset=shift_jis'>\n"
# Parse errors the pages cause on purpose: (error code, tag name or None).
ALLOWED = {
    ("unknown-doctype", None),                   # the HTML 4.01 Frameset declaration
    ("unexpected-cell-in-table-body", "td"),     # top.html: the second row has no row tag
    ("unexpected-end-tag", "td"),                # an achievement row's, a skill level time row's extra cell end
    ("unexpected-end-tag-in-table-row", "td"),   # the same extra cell end straight after a cell of the row
    ("unexpected-end-tag", "th"),                # a skill source row's level cell closed as a heading
    ("unexpected-end-tag", "tr"),                # askill_i.html: the index table closed without a row
}
NS = "{http://www.w3.org/1999/xhtml}"

failures = []


def fail(page, message):
    failures.append(f"{page}: {message}")


def parse(page, data):
    parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=True)
    tree = parser.parse(data.decode("cp932"))
    for _, code, details in parser.errors:
        name = details.get("name") if isinstance(details, dict) else None
        if (code, None) not in ALLOWED and (code, name) not in ALLOWED:
            fail(page, f"parse error {code} {details}")
    return tree


def anchors_of(tree):
    return [a.get("name") for a in tree.iter(NS + "a") if a.get("name") is not None]


def spans_table(row):
    cells = [cell for cell in row if cell.tag in (NS + "td", NS + "th")]
    return len(cells) == 1 and cells[0].get("colspan") == "6" and row.get("class") is None


def spanned_into(above, row):
    """Whether a cell of the row above spans into the row, which then keeps its stripe."""
    cells = [cell for cell in above if cell.tag in (NS + "td", NS + "th")]
    return any(cell.get("rowspan") == "2" for cell in cells) and row.get("class") == above.get("class")


def check_stripes(page, tree):
    for table in tree.iter(NS + "table"):
        rows = [row for body in table for row in body if row.tag == NS + "tr"]
        # An enemy's special-drop heading spans its condition's row: one stripe.
        rows = [row for index, row in enumerate(rows) if index == 0 or not spanned_into(rows[index - 1], row)]
        # A skill level's effect text, one plain cell across the table after
        # its figures, is no stripe.
        if rows and spans_table(rows[-1]):
            rows.pop()
        if not any(row.get("class") == "even" for row in rows):
            continue
        for index, row in enumerate(rows):
            striped = row.get("class") == "even"
            if striped != (index % 2 == 1):
                fail(page, f"row {index + 1} of a striped table is {'striped' if striped else 'plain'}")


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    folder = sys.argv[1]
    site = os.path.join(folder, SITE)
    pages = {SITE + ".html": os.path.join(folder, SITE + ".html")}
    for name in sorted(os.listdir(site)):
        if name.endswith(".html"):
            pages[name] = os.path.join(site, name)
    trees = {}
    for page, path in pages.items():
        with open(path, "rb") as file:
            data = file.read()
        if not data.startswith(DOCTYPE):
            fail(page, "does not start with the document type")
        if META not in data:
            fail(page, "has no shift_jis declaration")
        trees[page] = parse(page, data)

    anchors = {}
    for page, tree in trees.items():
        names = anchors_of(tree)
        if len(names) != len(set(names)):
            fail(page, "repeats an anchor")
        anchors[page] = set(names)

    # Links: a page must exist; an anchor must exist on a page that has anchors
    # (a page still written as a skeleton has none yet).
    for page, tree in trees.items():
        for a in tree.iter(NS + "a"):
            href = a.get("href")
            if href is None or href.startswith("#"):
                continue
            target, _, anchor = href.partition("#")
            if target not in pages:
                fail(page, f"links to {target}, which was not written")
            elif anchor and anchors[target] and anchor not in anchors[target]:
                fail(page, f"links to {href}, which has no such anchor")
        for frame in tree.iter(NS + "frame"):
            source = frame.get("src", "")
            if not os.path.exists(os.path.join(folder, source)):
                fail(page, f"frames {source}, which was not written")

    # One anchor on the class page per class of its index.
    if "class_i.html" in trees and "class.html" in trees:
        listed = [a.get("href").partition("#")[2] for a in trees["class_i.html"].iter(NS + "a")
                  if (a.get("href") or "").startswith("class.html#")]
        if sorted(listed) != sorted(anchors["class.html"]):
            fail("class.html", f"anchors {sorted(anchors['class.html'])} for the classes {sorted(listed)}")

    for page, tree in trees.items():
        if page != "top.html":
            check_stripes(page, tree)

    for line in failures:
        print(line)
    print(f"{len(pages)} pages checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
