#include "web/siteStyle.h"

std::string_view siteStyleSheet() {
  return R"css(/* ScoreLoft season pages */
:root {
  --ink: #1b1f24;
  --muted: #5a6470;
  --rule: #c9d1da;
  --band: #eef2f6;
  --accent: #1f5fa8;
  --second: #c0392b;
}
* { box-sizing: border-box; }
body {
  margin: 0;
  color: var(--ink);
  background: #fff;
  font-family: system-ui, -apple-system, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif;
  font-size: 16px;
  line-height: 1.45;
}
header.site, main, footer.site { max-width: 72rem; margin: 0 auto; padding: 0 1rem; }
header.site {
  display: flex; flex-wrap: wrap; align-items: baseline; justify-content: space-between;
  border-bottom: 3px solid var(--accent); padding-top: .6rem; padding-bottom: .4rem;
}
header.site .team { margin: 0; font-weight: 700; font-size: 1.15rem; }
header.site a { color: var(--ink); text-decoration: none; }
header.site nav a { margin-left: 1rem; color: var(--accent); }
header.site nav a:hover, header.site .team a:hover { text-decoration: underline; }
h1 { font-size: 1.9rem; margin: 1.2rem 0 .2rem; }
h2 { font-size: 1.35rem; margin: 2rem 0 .6rem; border-bottom: 1px solid var(--rule); }
h3 { font-size: 1.1rem; margin: 1.2rem 0 .4rem; }
.subtitle { color: var(--muted); margin-top: 0; }
.coverage, .qualifiers { background: var(--band); padding: .5rem .75rem; border-radius: 4px; }
a { color: var(--accent); }
nav.games a { margin-right: 1rem; }
.scroll { overflow-x: auto; margin: .6rem 0 1.2rem; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
caption { text-align: left; font-weight: 600; padding: .3rem 0; caption-side: top; }
th, td { padding: .2rem .5rem; border-bottom: 1px solid var(--rule); }
thead th { background: var(--band); font-weight: 600; white-space: nowrap; }
td { text-align: right; white-space: nowrap; }
tbody th, tfoot th { text-align: left; font-weight: 500; white-space: nowrap; }
tfoot th, tfoot td { font-weight: 700; background: #f7f9fb; }
tr.total th, tr.total td, td.total, th.total { font-weight: 700; }
td.none { color: var(--muted); text-align: center; }
abbr[title] { text-decoration: none; cursor: help; }
table.schedule td:nth-child(2), table.schedule td:nth-child(4), table.schedule td:nth-child(5) { text-align: left; }
table.linescore td, table.linescore thead th { text-align: center; min-width: 2rem; }
.leader-lists { display: grid; grid-template-columns: repeat(auto-fill, minmax(17rem, 1fr)); gap: .4rem 1.5rem; }
table.leaders { width: 100%; }
table.leaders td:first-child { text-align: center; width: 3rem; }
figure.chart { margin: 1rem 0 1.5rem; }
svg.chart { width: 100%; max-width: 44rem; height: auto; display: block; }
svg.chart text { font-size: 11px; fill: var(--muted); }
svg.chart .grid { stroke: var(--rule); stroke-width: 1; }
svg.chart .base { stroke: var(--ink); stroke-width: 1; }
svg.chart .bars.s0 rect { fill: var(--accent); }
svg.chart .bars.s1 rect { fill: var(--second); }
svg.chart .line polyline { fill: none; stroke-width: 2.5; }
svg.chart .line.s0 polyline { stroke: var(--accent); }
svg.chart .line.s0 circle { fill: var(--accent); }
figcaption { color: var(--muted); font-size: .9rem; }
figcaption .chart-title { color: var(--ink); font-weight: 600; margin-right: .5rem; }
.key { display: inline-block; width: .8rem; height: .8rem; vertical-align: -.05rem; margin-left: .5rem; }
.key.s0 { background: var(--accent); }
.key.s1 { background: var(--second); }
table.figures { font-size: .85rem; }
details summary { cursor: pointer; color: var(--accent); margin: .3rem 0; }
.note { color: var(--muted); font-size: .9rem; }
dl { display: grid; grid-template-columns: max-content 1fr; gap: .2rem 1rem; }
dt { font-weight: 700; }
dd { margin: 0; }
footer.site { color: var(--muted); font-size: .85rem; border-top: 1px solid var(--rule); margin-top: 2.5rem; }

/* A phone: one column, smaller type, the site's links under its name. */
@media (max-width: 40rem) {
  body { font-size: 15px; }
  h1 { font-size: 1.5rem; }
  header.site { display: block; }
  header.site nav a { margin: 0 .8rem 0 0; display: inline-block; }
  th, td { padding: .2rem .35rem; }
  .leader-lists { grid-template-columns: 1fr; }
}

/* Paper: black on white, no site links, tables kept whole. */
@media print {
  body { font-size: 10pt; color: #000; }
  header.site nav, nav.games { display: none; }
  header.site { border-bottom: 1pt solid #000; }
  a { color: #000; text-decoration: none; }
  .scroll { overflow: visible; }
  table, figure { break-inside: avoid; }
  thead th, tfoot th, tfoot td, .coverage, .qualifiers { background: none; }
  th, td { border-bottom: .5pt solid #888; }
  svg.chart .bars.s0 rect, .key.s0 { fill: #333; background: #333; }
  svg.chart .bars.s1 rect, .key.s1 { fill: #999; background: #999; }
  svg.chart .line.s0 polyline { stroke: #000; }
  svg.chart .line.s0 circle { fill: #000; }
  h2 { break-after: avoid; }
  details summary { display: none; }
}
)css";
}
