#!/usr/bin/python3
"""Checks an exported adventure-record site with a tolerant HTML5 parser.

usage: check_export_html.py [--help-mode easy|detailed] GAME-FOLDER

The pages are HTML 4.01 written as the game writes them; a browser reads them
with its error recovery. The parser may report only the constructs the pages
are written with on purpose (the frameset document type, the menu bar's
second row without its own row tag, the extra cell end of an achievement row
and of a skill level's time row, a skill source's level cell closed as a
heading, the skill index closed without a row); anything else is a fault. A
row that a cell of the row above spans into keeps that row's stripe. Also:
the document type and the character set declaration as bytes, one anchor per
class opened, one anchor before each block of a catalogue page, unique
anchors, every link to a written page and its anchor resolving (but the
script links "#" and "#-1"), exactly one shown variant of each switchable
block and buttons only for blocks of two variants or more, and every second
row of a striped table striped. Pages are read as cp932 (Microsoft's
Shift-JIS), which is what they hold: a page that is not valid cp932 (a name
from a damaged save ending in a lone lead byte, say) is a fault of the page,
named with the bytes around it. Given the help mode the site was exported
in, each skill level's table (the skill and item pages) must show the rows
that mode shows: the detailed mode's times, range, area and target rows
("実行時間", "CT", "AT", "射程", "範囲", "対象"), which the easy mode leaves out.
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


def decode(page, data):
    """The page's text; bytes that are not cp932 are a fault, shown as U+FFFD."""
    try:
        return data.decode("cp932")
    except UnicodeDecodeError as error:
        around = data[max(0, error.start - 8):error.end + 8]
        fail(page, f"is not valid cp932 at byte {error.start} ({error.reason}): {around!r}")
        return data.decode("cp932", errors="replace")


def parse(page, data):
    parser = html5lib.HTMLParser(strict=False, namespaceHTMLElements=True)
    tree = parser.parse(decode(page, data))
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


# Pages of blocks, each block a table of class 'std' after its own anchor.
CATALOGUE_PAGES = ("equip.html", "enemy.html", "mat.html", "cskill.html", "askill.html")
VARIANT = re.compile(r"c_(.+)_(\d+)$")
BUTTON = re.compile(r"b_(.+)_(\d+)$")


def check_variants(page, tree):
    """Each switchable block shows one variant; its buttons need two or more."""
    shown, variants = {}, {}
    for div in tree.iter(NS + "div"):
        match = VARIANT.match(div.get("id") or "")
        if not match:
            continue
        block = match.group(1)
        variants.setdefault(block, set()).add(match.group(2))
        hidden = "display: none" in (div.get("style") or "")
        shown[block] = shown.get(block, 0) + (0 if hidden else 1)
    for block, count in shown.items():
        if count != 1:
            fail(page, f"block {block} shows {count} variants")
    for cell in tree.iter(NS + "td"):
        match = BUTTON.match(cell.get("id") or "")
        if not match:
            continue
        block, variant = match.groups()
        if len(variants.get(block, ())) < 2:
            fail(page, f"button {cell.get('id')} for a block of fewer than two variants")
        elif variant not in variants[block]:
            fail(page, f"button {cell.get('id')} for a variant not written")


def is_block_anchor(element):
    """A block's anchor is its number; sections ("c_...", "r_...") have names."""
    name = element.get("name") if element is not None and element.tag == NS + "a" else None
    return name is not None and name.lstrip("-").isdigit()


def check_blocks(page, tree):
    """One anchor before each block, and a block after each block anchor."""
    body = tree.find(NS + "body")
    children = list(body) if body is not None else []
    for index, element in enumerate(children):
        is_block = element.tag == NS + "table" and element.get("class") == "std"
        previous = children[index - 1] if index > 0 else None
        if is_block and not is_block_anchor(previous):
            fail(page, f"a block without its anchor after {previous.tag if previous is not None else 'the start'}")
        if is_block_anchor(element):
            following = children[index + 1] if index + 1 < len(children) else None
            if following is None or following.tag != NS + "table" or following.get("class") != "std":
                fail(page, f"anchor {element.get('name')} without its block")


# A skill level's rows that only the detailed help mode shows, and the pages
# whose skill level tables (headed "系統") show them.
DETAILED_ROWS = ("実行時間", "CT", "AT", "射程", "範囲", "対象")
SKILL_LEVEL_PAGES = ("cskill.html", "equip.html")


def text_of(element):
    return "".join(element.itertext()).strip()


def check_help_rows(page, tree, mode):
    """Each skill level table shows the detailed rows in that mode, none in the easy one."""
    levels = 0
    for block in tree.iter(NS + "table"):
        if block.get("class") != "std":
            continue
        title = next((text_of(th) for th in block.iter(NS + "th") if th.get("class") == "h"), "?")
        for table in block.iter(NS + "table"):
            if table.get("class") != "in":
                continue
            headings = {text_of(th) for th in table.iter(NS + "th")}
            if "系統" not in headings:
                continue
            levels += 1
            if mode == "detailed":
                missing = [row for row in DETAILED_ROWS if row not in headings]
                if missing:
                    fail(page, f"a level of {title} lacks the detailed rows {', '.join(missing)}")
            else:
                shown = [row for row in DETAILED_ROWS if row in headings]
                if shown:
                    fail(page, f"a level of {title} shows the detailed rows {', '.join(shown)} in the easy mode")
    return levels


def main():
    arguments = sys.argv[1:]
    mode = None
    if len(arguments) == 3 and arguments[0] == "--help-mode" and arguments[1] in ("easy", "detailed"):
        mode, arguments = arguments[1], arguments[2:]
    if len(arguments) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    folder = arguments[0]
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

    # Links: a page must exist, and so must the anchor named. The switch
    # buttons' "#-1" and the script's "#" stay on their page.
    for page, tree in trees.items():
        for a in tree.iter(NS + "a"):
            href = a.get("href")
            if href is None or href in ("#", "#-1"):
                continue
            target, _, anchor = href.partition("#")
            target = target or page
            if target not in pages:
                fail(page, f"links to {target}, which was not written")
            elif anchor and anchor not in anchors[target]:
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
        check_variants(page, tree)
        if page in CATALOGUE_PAGES:
            check_blocks(page, tree)

    if mode is not None:
        levels = sum(check_help_rows(page, trees[page], mode) for page in SKILL_LEVEL_PAGES if page in trees)
        if levels == 0:
            fail("cskill.html", f"no skill level table to show the {mode} help mode's rows")
        else:
            print(f"{levels} skill levels show the {mode} help mode's rows")

    for line in failures:
        print(line)
    print(f"{len(pages)} pages checked, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
