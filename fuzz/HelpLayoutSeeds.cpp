// Writes the help layout's seed corpus into the folder given: help files made
// by the help-file writer whose entries use every kind of tag the layout
// handles (pen moves far and near, links, lists of left-out entries,
// conditions, values, colours, line breaks, comments, passages by mode), at
// the entry numbers the fuzz target lays out.
#include <string>
#include <vector>

#include "HelpSeeds.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    using qm::tools::HelpEntrySource;
    const std::vector<std::string> lines = {
        "plain line",
        "<x40>indented<br>next line",
        "<x2147483647>far right",
        "<y88888888888>far down",
        "<x-2147483648><y-5>far left",
        "<hc12>known skill</> and <hc13>unknown</>",
        "<oc1a2i3s4>left out</>",
        "<i3=p>level three</><i1(p>above one</><ifc12>known</><iv5>flag</><ie0>state</>",
        "<pp> <p25f> <p125%> <pv3> <pfi0> <pe0>",
        "<c#f80>orange<c> default <c#F80>",
        "<comment>hidden<c#00d>inner</></>shown",
        "<hard>normal mode</><easy>easy mode</>",
        "<xp><yp>at the level",
        "<x20",
        "",
    };
    const std::vector<std::vector<HelpEntrySource>> files = {
        {{0, "first", lines}, {1, "second", {lines[1], lines[3]}}, {3, "fourth", {lines[2], lines[4]}},
         {4, "fifth", {lines[5], lines[6]}}, {5, "sixth", {lines[7], lines[8]}}},
        {{12, "skill", lines}},
    };
    return qm::fuzz::WriteHelpSeeds(argv[1], files) ? 0 : 1;
}
