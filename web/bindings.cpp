// What the page calls: the calculation and the texts, from the same code as
// the desktop. No failure crosses into JavaScript as an exception; the page
// gets it as a value with the text the desktop's error report shows.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "calc/error_report.h"
#include "calc/exceptions.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "lang/credits.h"
#include "lang/help_text.h"

namespace {

using emscripten::val;

// {ok: true, text: result} or {ok: false, failure: class name, text: report}.
val CalculateMeters(const std::string& turns, const std::string& ratio, const std::string& diameter,
                    const std::string& decimalSeparator, const std::string& groupSeparator)
{
    val outcome = val::object();
    try {
        const brixo::NumberFormat format{decimalSeparator, groupSeparator};
        outcome.set("text", brixo::CalculateMeters(turns, ratio, diameter, format));
        outcome.set("ok", true);
    } catch (const brixo::Exception& error) {
        outcome.set("ok", false);
        outcome.set("failure", std::string(error.ClassName()));
        outcome.set("text", brixo::ErrorReportText(error.Message()));
    }
    return outcome;
}

// The twenty writes of a language command, in order: [{name, kind, text}].
val CaptionWrites(int language)
{
    val writes = val::array();
    if (language < 0 || language >= static_cast<int>(brixo::CaptionCatalogue.size()))
        return writes;
    const char* const kinds[] = {"title", "menu", "control"};
    for (const brixo::CaptionWrite& write :
         brixo::CaptionWrites(brixo::CaptionCatalogue[static_cast<std::size_t>(language)], brixo::PublisherSiteHost)) {
        val row = val::object();
        const auto slot = static_cast<int>(write.slot);
        row.set("name", std::string(brixo::DesignName(write.slot)));
        row.set("kind", std::string(kinds[slot <= 2 ? 0 : slot <= 7 ? 1 : 2]));
        row.set("text", write.text);
        writes.call<void>("push", row);
    }
    return writes;
}

std::string CreditsText()
{
    std::string text;
    for (const std::string& line : brixo::CreditLines())
        text += line + '\n';
    return text;
}

std::string PublisherSiteAddress() { return std::string(brixo::PublisherSiteAddress); }
std::string PublisherSiteHost() { return std::string(brixo::PublisherSiteHost); }

}  // namespace

EMSCRIPTEN_BINDINGS(brixo)
{
    emscripten::function("calculateMeters", &CalculateMeters);
    emscripten::function("captionWrites", &CaptionWrites);
    emscripten::function("helpText", &brixo::HelpText);
    emscripten::function("creditsText", &CreditsText);
    emscripten::function("publisherSiteAddress", &PublisherSiteAddress);
    emscripten::function("publisherSiteHost", &PublisherSiteHost);
}
