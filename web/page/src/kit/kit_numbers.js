// Numbers between the angler's locale, the kit's stored form ("." decimals,
// no grouping) and the core's texts, and lengths between units.
import { isPlainNumber } from "./kit_records.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */

/** Metres in one unit; a wrap is one stick-to-stick pass. */
export const metresPer = { m: 1, yd: 0.9144, ft: 0.3048 };

/**
 * The stored form of a number typed in the page's format, or null when it is
 * not a plain number there.
 * @param {string} typed
 * @param {NumberFormat} format
 */
export function storedNumber(typed, format) {
  let text = typed.trim();
  if (format.group)
    text = text.split(format.group).join("");
  text = text.replace(format.decimal, ".");
  return isPlainNumber(text) ? text : null;
}

/**
 * A stored number written in the page's format, as the core reads it.
 * @param {string} stored
 * @param {NumberFormat} format
 */
export const typedNumber = (stored, format) => stored.replace(".", format.decimal);

/**
 * @param {number} value
 * @param {string} locale
 */
export const oneDecimal = (value, locale) =>
  new Intl.NumberFormat(locale, { minimumFractionDigits: 1, maximumFractionDigits: 1 }).format(value);

/**
 * A length in metres.
 * @param {string} stored
 * @param {LengthUnit} unit
 * @param {number} stickSpacing  metres per wrap
 */
export function metresOf(stored, unit, stickSpacing) {
  return Number(stored) * (unit === "wraps" ? stickSpacing : metresPer[unit]);
}

/**
 * A length in metres written in another unit, for the core, without rounding.
 * @param {number} metres
 * @param {LengthUnit} unit
 * @param {number} stickSpacing
 */
export function lengthIn(metres, unit, stickSpacing) {
  return String(metres / (unit === "wraps" ? stickSpacing : metresPer[unit]));
}
