// Numbers between the angler's locale, the kit's stored form ("." decimals,
// no grouping, no exponent) and the core's texts, and lengths between units.
// What the angler types is read by the core's grammar, as the calculator
// reads its fields, and the core writes its stored form, so "4,8" on a page
// that groups with "," is refused, never 48.
import unitTable from "../../../../spool/length_units.json" with { type: "json" };
import { isPlainNumber } from "./kit_records.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */
/** @typedef {import("./kit_records.js").RetrieveUnit} RetrieveUnit */

/**
 * Metres in each unit of a list of the core's table, as exact decimals.
 * @template {string} Unit
 * @param {{ symbol: Unit, metres: string }[]} units
 * @returns {Record<Unit, string>}
 */
const metresIn = (units) =>
  /** @type {Record<Unit, string>} */ (Object.fromEntries(units.filter((unit) => unit.metres !== "")
    .map((unit) => [unit.symbol, unit.metres])));

/**
 * Metres in one length unit, as exact decimals; a wrap, one stick-to-stick
 * pass, has the sticks' spacing instead.
 */
export const metresPerText = metresIn(/** @type {{ symbol: Exclude<LengthUnit, "wraps">, metres: string }[]} */
  (unitTable.lengthUnits));
/** The same, as numbers for the arithmetic of figures shown. */
export const metresPer = /** @type {Record<keyof typeof metresPerText, number>} */ (Object.fromEntries(
  Object.entries(metresPerText).map(([unit, metres]) => [unit, Number(metres)])));
/** Metres in a unit of the maker's retrieve per crank turn, as exact decimals. */
export const metresPerTurnText = metresIn(/** @type {{ symbol: RetrieveUnit, metres: string }[]} */
  (unitTable.retrieveUnits));

/**
 * What the core makes of a typed number: the stored form, or the core's own
 * refusal, the calculator's message.
 * @typedef {{ ok: true, stored: string } | { ok: false, text: string }} TypedReading
 */

/**
 * Reads a number as the calculator does, through the core's grammar with the
 * page's format, and gives the core's plain form of it. A number the kit
 * cannot keep (below zero, or with more places than any figure it keeps) is
 * refused without a text, for the kit to say in its own words.
 * @param {BrixoModule} brixo
 * @param {string} typed
 * @param {NumberFormat} format
 * @returns {TypedReading}
 */
export function readTyped(brixo, typed, format) {
  const outcome = brixo.plainNumber(typed, format.decimal, format.group);
  if (!outcome.ok)
    return { ok: false, text: outcome.failure === "EInvalidOp" ? "" : outcome.text };
  return isPlainNumber(outcome.text) ? { ok: true, stored: outcome.text } : { ok: false, text: "" };
}

/**
 * digits × 10^scale written plainly, without leading or trailing zeros.
 * @param {string} digits
 * @param {number} scale
 */
function shifted(digits, scale) {
  const padded = scale >= 0 ? digits + "0".repeat(scale) : digits.padStart(1 - scale, "0");
  const point = scale >= 0 ? padded.length : padded.length + scale;
  const whole = padded.slice(0, point).replace(/^0+(?=\d)/, "");
  const fraction = padded.slice(point).replace(/0+$/, "");
  return fraction ? `${whole}.${fraction}` : whole;
}

/**
 * The exact product of two stored numbers, in the stored form: 12 ft is
 * 3.6576 m, not 3.6576000000000004.
 * @param {string} a
 * @param {string} b
 */
export function decimalTimes(a, b) {
  const [aWhole, aFraction = ""] = a.split(".");
  const [bWhole, bFraction = ""] = b.split(".");
  const product = BigInt(aWhole + aFraction) * BigInt(bWhole + bFraction);
  return shifted(product.toString(), -(aFraction.length + bFraction.length));
}

/**
 * A stored number written in the page's format, as the core reads it.
 * @param {string} stored
 * @param {NumberFormat} format
 */
export const typedNumber = (stored, format) => stored.replace(".", format.decimal);

/**
 * A number the kit keeps, as JavaScript computes with it: NaN when it is not
 * in the stored form.
 * @param {string} stored
 */
export const storedValue = (stored) => (isPlainNumber(stored) ? Number(stored) : Number.NaN);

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
