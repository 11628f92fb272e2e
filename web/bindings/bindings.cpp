// What the page calls: the calculation, the spool-aware estimate and the
// texts, from the same code as the desktop and brixo-calc. Failures come back
// as values from the core's Try forms, with the text the desktop's error
// report shows; this code has no exceptions.
#include <string>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "brixo/config.h"
#include "calc/calculate_meters.h"
#include "calc/currency_to_text.h"
#include "calc/error_report.h"
#include "calc/failure.h"
#include "calc/text_to_number.h"
#include "lang/caption_catalogue.h"
#include "lang/caption_set.h"
#include "lang/credits.h"
#include "lang/help_text.h"
#include "lang/page_texts.h"
#include "spool/number_text.h"
#include "spool/spool_query.h"

namespace {

using emscripten::val;

// The name of the failure's kind, as the desktop's error report gives it.
std::string FailureName(brixo::Failure failure)
{
    return failure == brixo::Failure::Range ? "EInvalidOp" : "EVariantError";
}

// {ok: true, text: the value written} or {ok: false, failure: kind, text: report}.
template <typename T, typename Writer>
val OutcomeObject(const brixo::Outcome<T>& outcome, Writer write)
{
    val result = val::object();
    result.set("ok", !outcome.Failed());
    if (outcome.Failed()) {
        result.set("failure", FailureName(outcome.failure));
        result.set("text", brixo::ErrorReportText(brixo::FailureMessage(outcome.failure)));
    } else {
        result.set("text", write(outcome.value));
    }
    return result;
}

// The design's result, as the calculator's Result shows it.
val CalculateMeters(const std::string& turns, const std::string& ratio, const std::string& diameter,
                    const std::string& decimalSeparator, const std::string& groupSeparator)
{
    const brixo::NumberFormat format{decimalSeparator, groupSeparator};
    return OutcomeObject(brixo::TryCalculateMeters(turns, ratio, diameter, format),
                         [&format](brixo::Currency value) { return brixo::CurrencyToText(value, format); });
}

// A typed number as the calculator reads it under the format, in the plain
// form the kit keeps ("1234.5"); a number with too many places is the range
// failure.
val PlainNumber(const std::string& typed, const std::string& decimalSeparator, const std::string& groupSeparator)
{
    const brixo::NumberFormat format{decimalSeparator, groupSeparator};
    return OutcomeObject(brixo::NumberReader(format).ReadPlain(typed), [](const std::string& plain) { return plain; });
}

std::string Text(const val& query, const char* name)
{
    const val field = query[name];
    return field.isString() ? field.as<std::string>() : std::string();
}

// The spool-aware estimate, from the same texts brixo-calc takes: query is
// {turns or distance, ratio, diameter, fillGap, core, capacity, casts: ["TURNS:LENGTH", ...], unit, stickSpacing,
// rod, retrieve}, with retrieve (per crank turn, "78cm") in place of an empty diameter,
// an absent or empty text not given. {ok: true, value, band, uncalibrated}
// with one decimal each (the length in the unit, or turns; uncalibrated when
// the value is the full-spool figure, which reads long), or {ok: false,
// problem, text}.
val SpoolAnswer(const val& query, bool turnsFor, const std::string& decimalSeparator, const std::string& groupSeparator)
{
    const brixo::NumberFormat format{decimalSeparator, groupSeparator};
    const brixo::NumberReader reader(format);
    const std::string fillGap = Text(query, "fillGap"), core = Text(query, "core"), capacity = Text(query, "capacity"),
                      unit = Text(query, "unit"), stickSpacing = Text(query, "stickSpacing"), rod = Text(query, "rod"),
                      retrieve = Text(query, "retrieve");
    std::vector<std::string> casts;
    if (query["casts"].isArray())
        for (const val& cast : emscripten::vecFromJSArray<val>(query["casts"]))
            casts.push_back(cast.isString() ? cast.as<std::string>() : std::string());
    brixo::SpoolTexts texts{fillGap, core, capacity, {}, unit, stickSpacing, rod, retrieve};
    for (const std::string& cast : casts)
        texts.casts.push_back(cast);

    val result = val::object();
    const auto fail = [&result](const brixo::SpoolError& error) {
        result.set("ok", false);
        result.set("problem", std::string(brixo::SpoolProblemName(error.problem)));
        result.set("text", brixo::ErrorReportText(error.message));
        return result;
    };
    const brixo::SpoolOutcome<brixo::SpoolSetup> setup = brixo::TryReadSpoolSetup(texts, reader, format);
    if (setup.Failed())
        return fail(setup.failure);
    const std::string ratio = Text(query, "ratio"), diameter = Text(query, "diameter");
    const brixo::SpoolOutcome<brixo::SpoolAnswer> answer =
        turnsFor ? brixo::TryTurnsFor(Text(query, "distance"), ratio, diameter, setup.value, reader, format)
                 : brixo::TryEstimateCast(Text(query, "turns"), ratio, diameter, setup.value, reader, format);
    if (answer.Failed())
        return fail(answer.failure);
    result.set("ok", true);
    result.set("uncalibrated", brixo::IsUncalibrated(setup.value));
    result.set("value", brixo::OneDecimal(answer.value.value, format));
    result.set("band", brixo::OneDecimal(answer.value.band, format));
    return result;
}

val SpoolEstimate(const val& query, const std::string& decimalSeparator, const std::string& groupSeparator)
{
    return SpoolAnswer(query, false, decimalSeparator, groupSeparator);
}

val SpoolTurnsFor(const val& query, const std::string& decimalSeparator, const std::string& groupSeparator)
{
    return SpoolAnswer(query, true, decimalSeparator, groupSeparator);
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

}  // namespace

EMSCRIPTEN_BINDINGS(brixo)
{
    emscripten::function("calculateMeters", &CalculateMeters);
    emscripten::function("plainNumber", &PlainNumber);
    emscripten::function("spoolEstimate", &SpoolEstimate);
    emscripten::function("spoolTurnsFor", &SpoolTurnsFor);
    emscripten::function("captionWrites", &CaptionWrites);
    emscripten::function("pageTexts", &PageTexts);
    emscripten::function("helpText", &brixo::HelpText);
    emscripten::function("creditsText", &CreditsText);
}
