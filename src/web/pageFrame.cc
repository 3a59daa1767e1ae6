#include "web/pageFrame.h"

void beginPage(htmlWriter& page, const pageFrame& frame) {
  page.open("html", {{"lang", "en"}});
  page.newline();
  page.open("head");
  page.empty("meta", {{"charset", "utf-8"}});
  page.empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
  page.empty("meta", {{"name", "generator"}, {"content", "ScoreLoft"}});
  page.element("title", frame.title);
  page.empty("link", {{"rel", "stylesheet"}, {"href", kStyleSheetName}});
  page.close();
  page.newline();
  page.open("body");
  page.open("header", {{"class", "site"}});
  page.open("p", {{"class", "team"}});
  page.open("a", {{"href", "index.html"}});
  page.text(frame.teamName);
  page.close();
  page.close();
  page.open("nav", {{"aria-label", "Season"}});
  page.element("a", "Schedule", {{"href", "index.html#schedule"}});
  page.element("a", "Team totals", {{"href", "index.html#totals"}});
  page.element("a", "Leaders", {{"href", "index.html#leaders"}});
  page.element("a", "Players", {{"href", "index.html#players"}});
  page.close();
  page.close();
  page.newline();
  page.open("main");
}

void endPage(htmlWriter& page) {
  page.close();  // main
  page.newline();
  page.open("footer", {{"class", "site"}});
  page.element("p", "Kept with ScoreLoft; every figure comes from the team's score files.");
  page.close();
  page.close();  // body
  page.close();  // html
  page.newline();
}
