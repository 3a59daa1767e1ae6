#!/usr/bin/env python3
"""Parses each file given with html5lib's strict HTML5 parser; prints each
parse error as FILE: line:column: error and exits 1 when there is any, 0
when every file parses cleanly (2 when html5lib is not installed)."""
import sys

try:
    import html5lib
except ImportError:
    print("python3-html5lib is not installed")
    sys.exit(2)

failed = False
for path in sys.argv[1:]:
    parser = html5lib.HTMLParser(strict=False)
    with open(path, "rb") as f:
        parser.parse(f, transport_encoding="utf-8")
    for (line, column), error, data in parser.errors:
        print(f"{path}: {line}:{column}: {error} {data}")
        failed = True
sys.exit(1 if failed else 0)
