// What the page calls: the calculation and the texts, from the same code as
// the desktop. Failures come back as values from the core's Try forms, with
// the text the desktop's error report shows; this code has no exceptions.
#include <string>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/error_report.h"
#include "calc/failure.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "lang/credits.h"
#include "lang/help_text.h"
#include "lang/page_texts.h"

namespace {

using emscripten::val;

// The name of the failure's kind, as the desktop's error report gives it.
std::string FailureName(brixo::Failure failure)
{
    return failure == brixo::Failure::Range ? "EInvalidOp" : "EVariantError";
}

// {ok: true, text: result} or {ok: false, failure: kind, text: report}.
val CalculateMeters(const std::string& turns, const std::string& ratio, const std::string& diameter,
                    const std::string& decimalSeparator, const std::string& groupSeparator)
{
    const brixo::NumberFormat format{decimalSeparator, groupSeparator};
    const brixo::Outcome<brixo::Currency> outcome = brixo::TryCalculateMeters(turns, ratio, diameter, format);
    val result = val::object();
    result.set("ok", !outcome.Failed());
    if (outcome.Failed()) {
        result.set("failure", FailureName(outcome.failure));
        result.set("text", brixo::ErrorReportText(brixo::FailureMessage(outcome.failure)));
    } else {
        result.set("text", brixo::CurrencyToText(outcome.value, format));
    }
    return result;
}

bool IsLanguage(int language)
{
    return language >= 0 && language < static_cast<int>(brixo::CaptionCatalogue.size());
}

// The twenty writes of a language command, in order: [{name, text}], where
// name is the write's key (the design name of its target).
val CaptionWrites(int language)
{
    val writes = val::array();
    if (!IsLanguage(language))
        return writes;
    for (const brixo::CaptionWrite& write :
         brixo::CaptionWrites(brixo::Captions(static_cast<brixo::Language>(language)), brixo::PublisherSiteHost)) {
        val row = val::object();
        row.set("name", std::string(brixo::DesignName(write.slot)));
        row.set("text", write.text);
        writes.call<void>("push", row);
    }
    return writes;
}

// The page's own texts in a language, with the language's tag: {lang, menuBar, close, updateReady, reload}.
val PageTexts(int language)
{
    val texts = val::object();
    if (!IsLanguage(language))
        return texts;
    const auto chosen = static_cast<brixo::Language>(language);
    const brixo::PageTexts& page = brixo::PageTextsOf(chosen);
    texts.set("lang", std::string(brixo::LanguageTag(chosen)));
    texts.set("menuBar", std::string(page.MenuBar));
    texts.set("close", std::string(page.Close));
    texts.set("updateReady", std::string(page.UpdateReady));
    texts.set("reload", std::string(page.Reload));
    return texts;
}

std::string CreditsText()
{
    std::string text;
    for (const std::string& line : brixo::CreditLines())
        text += line + '\n';
    return text;
}

std::string PublisherSiteAddress()
{
    return std::string(brixo::PublisherSiteAddress);
}
std::string PublisherSiteHost()
{
    return std::string(brixo::PublisherSiteHost);
}

}  // namespace

EMSCRIPTEN_BINDINGS(brixo)
{
    emscripten::function("calculateMeters", &CalculateMeters);
    emscripten::function("captionWrites", &CaptionWrites);
    emscripten::function("pageTexts", &PageTexts);
    emscripten::function("helpText", &brixo::HelpText);
    emscripten::function("creditsText", &CreditsText);
    emscripten::function("publisherSiteAddress", &PublisherSiteAddress);
    emscripten::function("publisherSiteHost", &PublisherSiteHost);
}
