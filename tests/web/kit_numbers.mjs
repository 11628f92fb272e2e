// The kit's typed numbers through the WebAssembly module the page loads: each
// is read by the calculator's grammar under the page's format and kept in the
// core's plain form; what the calculator refuses is refused with its message,
// and what the kit cannot keep is refused for the kit to word.
// Usage: node kit_numbers.mjs brixo_web.js
import assert from "node:assert/strict";
import { readTyped } from "../../web/page/src/kit/kit_numbers.js";
import { formats } from "./locale_formats.mjs";
import { startModule } from "./web_module.mjs";

const [modulePath] = process.argv.slice(2);
/** @type {BrixoModule} */
const brixo = await startModule(modulePath);

/** @param {string} locale */
const formatOf = (locale) => ({ decimal: formats[locale][0], group: formats[locale][1] });
const calculatorRefusal = (/** @type {string} */ locale, /** @type {string} */ typed) => {
  const outcome = brixo.calculateMeters(typed, "1", "1", ...formats[locale]);
  assert.ok(!outcome.ok, `the calculator takes ${typed}`);
  return { ok: false, text: outcome.text };
};

// [locale, typed, stored, or "calculator" for the calculator's refusal, or "kit" for one the kit words]
/** @type {[string, string, string][]} */
const cases = [
  ["en_US", "4.8", "4.8"], ["en_US", "4,8", "calculator"], ["en_US", "1,234.50", "1234.5"], ["C", "12e-3", "0.012"],
  ["C", "+4.8", "4.8"], ["C", "0", "0"], ["C", "1e-40", `0.${"0".repeat(39)}1`],
  ["es_ES", "4,8", "4.8"], ["es_ES", "4.8", "calculator"], ["es_ES", "0.125", "calculator"],
  ["es_ES", "1.234,50", "1234.5"], ["es_ES", " 007,", "7"], ["es_ES", ",5", "0.5"], ["es_ES", "1,5e3", "1500"],
  ["de_DE", "5,5", "5.5"], ["fr_FR", "1\u00a0234,5", "1234.5"], ["fr_FR", "1\u202f234,5", "1234.5"],
  ["de_CH", "1'234.5", "1234.5"],
  ["C", "-1", "kit"], ["es_ES", "-0,5", "kit"], ["C", "1e40", "kit"], ["C", "1e-41", "kit"],
  ["C", "1e999", "calculator"], ["C", "", "calculator"], ["es_ES", "4,8 m", "calculator"],
];
for (const [locale, typed, expected] of cases) {
  const reading = readTyped(brixo, typed, formatOf(locale));
  const wanted = expected === "calculator" ? calculatorRefusal(locale, typed)
    : expected === "kit" ? { ok: false, text: "" } : { ok: true, stored: expected };
  assert.deepEqual(reading, wanted, `${locale} ${JSON.stringify(typed)}`);
}
console.log(`${cases.length} typed numbers read`);
