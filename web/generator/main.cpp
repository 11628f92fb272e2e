// Writes the page's static HTML, its style sheet and its names (page_names.js)
// from the windows' design table, so that the page's first paint needs no
// WebAssembly and nothing of the design is copied into web/page/ by hand. Run
// by node at build time:
//   page_generator INDEX_TEMPLATE STYLE_TEMPLATE OUTPUT_DIR
// The templates hold the page's own markup and look with ${TOKENS} where the
// design goes; an unknown token fails the build. The script and the style
// sheet refer to controls by their code names (pageIds.turnsField, the class
// turns-field); the element ids are the design names.
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "brixo/config.h"
#include "design/main_window_design.h"
#include "escaping.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "lang/page_texts.h"
#include "page_layout.h"
#include "page_markup.h"
#include "page_names.h"
#include "page_style.h"

namespace {

using namespace brixo;
using namespace brixo::design;
using namespace brixo::generator;

constexpr Language DesignLanguage = Language::Espanol;

std::string TitleOf(Window window)
{
    return ComposedTitle(Row(window).titleText, PublisherSiteHost);
}

bool ReadFile(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    text = contents.str();
    if (!in || text.empty()) {
        std::cerr << "cannot read " << path << "\n";
        return false;
    }
    return true;
}

// The template at `path` with every ${TOKEN} filled in.
bool FillTemplate(const std::string& path, const std::map<std::string, std::string>& values, std::string& out)
{
    std::string templ;
    if (!ReadFile(path, templ))
        return false;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = templ.find("${", at);
        if (open == std::string::npos) {
            out += templ.substr(at);
            return true;
        }
        const std::size_t close = templ.find('}', open);
        const auto value =
            close == std::string::npos ? values.end() : values.find(templ.substr(open + 2, close - open - 2));
        if (value == values.end()) {
            std::cerr << path << ": unknown token at offset " << open << "\n";
            return false;
        }
        out += templ.substr(at, open - at);
        out += value->second;
        at = close + 1;
    }
}

bool Write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: page_generator INDEX_TEMPLATE STYLE_TEMPLATE OUTPUT_DIR\n";
        return 2;
    }
    if (!FocusFollowsTabOrder()) {
        std::cerr << "the design's tab order differs from the page's document order\n";
        return 1;
    }
    const PageTexts& texts = PageTextsOf(DesignLanguage);

    const std::map<std::string, std::string> page = {
        {"LANG", std::string(LanguageTag(DesignLanguage))},
        {"MAIN_TITLE", Escaped(TitleOf(Window::Main))},
        {"HELP_TITLE", Escaped(TitleOf(Window::Help))},
        {"ABOUT_TITLE", Escaped(TitleOf(Window::About))},
        {"MAIN_WINDOW", Name(Window::Main)},
        {"HELP_WINDOW", Name(Window::Help)},
        {"ABOUT_WINDOW", Name(Window::About)},
        {"MAIN_TITLE_ID", TitleId(Window::Main)},
        {"HELP_TITLE_ID", TitleId(Window::Help)},
        {"ABOUT_TITLE_ID", TitleId(Window::About)},
        {"MENU_BAR_ID", std::string(MenuBarDesignName)},
        {"HELP_CLIENT", HelpClient("  ")},
        {"ABOUT_CLIENT", AboutClient("  ")},
        {"MENU_BAR_LABEL", Escaped(texts.MenuBar)},
        {"MENU_BAR", MenuMarkup("      ")},
        {"MAIN_CLIENT", ControlsMarkup("      ")},
        {"CLOSE", Escaped(texts.Close)},
        {"UPDATE_READY", Escaped(texts.UpdateReady)},
        {"RELOAD", Escaped(texts.Reload)},
    };
    const std::map<std::string, std::string> style = {
        {"WIDE", WideLayoutQuery()},
        {"WINDOW_SIZES", WindowSizes()},
        {"DESIGN_LAYOUT", DesignLayout()},
    };
    const std::string outputDir = argv[3];
    std::string html;
    std::string css;
    if (!FillTemplate(argv[1], page, html) || !FillTemplate(argv[2], style, css))
        return 1;
    return Write(outputDir + "/index.html", html) && Write(outputDir + "/brixo.css", css) &&
                   Write(outputDir + "/page_names.js", PageNames())
               ? 0
               : 1;
}
