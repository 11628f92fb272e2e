// The kit's texts in the page's seven languages, from lang/kit_texts.json,
// indexed as the language commands are.
import texts from "../../../../lang/kit_texts.json";
import { lengthUnits, measuringMethods } from "./kit_records.js";

/** @typedef {Exclude<keyof typeof texts, "_order" | "problems" | "refusals" | "unitNames" | "methodNames">} TextKey */

/**
 * A text with its {placeholders} filled.
 * @param {number} language
 * @param {TextKey} key
 * @param {Record<string, string | number>} [values]
 */
export function kitText(language, key, values = {}) {
  return filled(texts[key][language], values);
}

/**
 * A text with its {placeholders} filled, as nodes: the values named in
 * `isolated`, the angler's own text, each in a <bdi>, so that a name written
 * right to left, or with a direction override, leaves the rest in its order.
 * @param {number} language
 * @param {TextKey} key
 * @param {Record<string, string | number>} values
 * @param {string[]} isolated
 * @returns {(string | Node)[]}
 */
export function kitTextNodes(language, key, values, isolated) {
  return texts[key][language].split(/(\{\w+\})/).filter((part) => part !== "").map((part) => {
    const name = /^\{(\w+)\}$/.exec(part)?.[1];
    if (name === undefined || !(name in values))
      return part;
    if (!isolated.includes(name))
      return String(values[name]);
    const isolate = document.createElement("bdi");
    isolate.textContent = String(values[name]);
    return isolate;
  });
}

/**
 * @param {string} text
 * @param {Record<string, string | number>} values
 */
const filled = (text, values) => text.replace(/\{(\w+)\}/g, (_, name) => String(values[name] ?? `{${name}}`));

/**
 * The core's problem in the page's language, or the core's own message.
 * @param {number} language
 * @param {string} problem
 * @param {string} coreText
 */
export function problemText(language, problem, coreText) {
  const translated = /** @type {Record<string, string[]>} */ (texts.problems)[problem];
  return translated ? translated[language] : coreText;
}

/**
 * Why an import refused a line, in the page's language.
 * @param {number} language
 * @param {Omit<import("./kit_csv.js").RefusedLine, "line">} refusal
 */
export const refusalText = (language, { reason, values = {} }) =>
  filled(texts.refusals[reason][language], values);

/**
 * @param {number} language
 * @param {import("./kit_records.js").LengthUnit} unit
 */
export const unitName = (language, unit) => texts.unitNames[language][lengthUnits.indexOf(unit)];

/**
 * @param {number} language
 * @param {import("./kit_records.js").MeasuringMethod} method
 */
export const methodName = (language, method) => texts.methodNames[language][measuringMethods.indexOf(method)];
