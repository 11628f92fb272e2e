// Numbers between the angler's locale, the kit's stored form ("." decimals,
// no grouping, no exponent) and the core's texts, and lengths between units.
// What the angler types is read by the core's grammar first, as the
// calculator reads its fields; only a text the core takes is brought to the
// stored form, so "4,8" on a page that groups with "," is refused, never 48.
import { isPlainNumber } from "./kit_records.js";

/** @typedef {import("./kit_records.js").LengthUnit} LengthUnit */

/** Metres in one unit, as exact decimals; a wrap is one stick-to-stick pass. */
export const metresPerText = { m: "1", yd: "0.9144", ft: "0.3048" };
/** The same, as numbers for the arithmetic of figures shown. */
export const metresPer = { m: 1, yd: 0.9144, ft: 0.3048 };

/**
 * What the core makes of a typed number: the stored form, or the core's own
 * refusal, the calculator's message.
 * @typedef {{ ok: true, stored: string } | { ok: false, text: string }} TypedReading
 */

/**
 * Reads a number as the calculator does, through the core with the page's
 * format, and gives its stored form.
 * @param {BrixoModule} brixo
 * @param {string} typed
 * @param {NumberFormat} format
 * @returns {TypedReading}
 */
export function readTyped(brixo, typed, format) {
  // Turns × 0 × 0: the core reads the text with its grammar and nothing else can fail.
  const outcome = brixo.calculateMeters(typed, "0", "0", format.decimal, format.group);
  if (!outcome.ok)
    return { ok: false, text: outcome.text };
  const stored = plainDecimal(typed, format);
  return stored === null ? { ok: false, text: "" } : { ok: true, stored };
}

// No figure the kit keeps is written with more digits than this either side
// of the point.
const largestExponent = 40;

// Group marks with a twin the core takes as well.
const groupTwins = { "\u202f": "\u00a0", "\u00a0": "\u202f", "\u2019": "'", "'": "\u2019" };

/**
 * The stored form of a text the core's grammar takes: its blanks, group
 * marks and exponent gone. Null for a negative number or one whose exponent
 * puts it beyond any figure the kit keeps.
 * @param {string} typed
 * @param {NumberFormat} format
 */
export function plainDecimal(typed, format) {
  let text = typed.replace(/^[ \t]+|[ \t]+$/g, "");
  const group = format.group !== format.decimal ? format.group : "";
  for (const mark of group ? [group, groupTwins[/** @type {keyof typeof groupTwins} */ (group)] ?? ""] : [])
    text = mark ? text.split(mark).join("") : text;
  text = text.replace(format.decimal, ".");
  const parts = /^\+?(\d*)(?:\.(\d*))?(?:[eE]([+-]?\d+))?$/.exec(text);
  if (!parts)
    return null;
  const [, whole, fraction = "", exponent = "0"] = parts;
  if (Math.abs(Number(exponent)) > largestExponent)
    return null;
  return shifted(whole + fraction, Number(exponent) - fraction.length);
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
