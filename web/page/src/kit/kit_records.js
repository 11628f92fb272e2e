// The angler's kit's records as the device keeps them and the CSV file
// carries them. Numbers are kept as text with "." decimals, no grouping and
// no exponent, the value typed once the core has read it, so that nothing is
// rounded on the way through storage or a file; the page shows them in its
// own locale. A record names its reel by id; a deleted reel stays, retired,
// so that what was done with it keeps its name and figures.

// The units are the core's table, which its build compiles in.
import unitTable from "../../../../spool/length_units.json" with { type: "json" };

/** @typedef {"m" | "yd" | "ft" | "wraps"} LengthUnit */
/** In the order of the units' names in lang/kit_texts.json. */
export const lengthUnits = /** @type {readonly LengthUnit[]} */ (unitTable.lengthUnits.map((unit) => unit.symbol));
/** @typedef {"m" | "ft"} RodUnit */
export const rodUnits = /** @type {const} */ (["m", "ft"]);
/** @typedef {"cm" | "in"} RetrieveUnit */
export const retrieveUnits = /** @type {readonly RetrieveUnit[]} */ (unitTable.retrieveUnits.map((unit) => unit.symbol));
/** How far apart the sticks stand unless the angler says otherwise. */
export const defaultStickSpacing = /** @type {{ length: string, unit: "m" | "ft" }} */ (unitTable.defaultStickSpacing);
/**
 * How a calibration cast's length was measured, which says how closely: ""
 * for a cast kept before the kit asked, read as the core's default.
 * @typedef {"tape" | "sticks" | "paced"} MeasuringMethod
 */
export const measuringMethods = /** @type {const} */ (["tape", "sticks", "paced"]);

/**
 * @typedef {object} Reel
 * @property {string} id
 * @property {string} name
 * @property {string} ratio
 * @property {string} diameter  spool diameter, cm; "" when the reel is given by its retrieve
 * @property {string} fillGap  line level below the rim, mm; "" when not given
 * @property {string} core  core diameter, cm; "" when not given
 * @property {string} capacity  metres of this line that fill the spool; "" when not given
 * @property {string} rod  the line from the spool to the lead hanging at its usual drop, in rodUnit; "" when not given
 * @property {RodUnit | ""} rodUnit  "" when no rod is given
 * @property {string} retrieve  the maker's line retrieved per crank turn, in retrieveUnit, in place of the
 *   diameter; "" when not given
 * @property {RetrieveUnit | ""} retrieveUnit
 * @property {string} retired  "1" once deleted: gone from the reels to choose, kept whole for the casts
 *   and spots that name it; "" otherwise
 */
/**
 * A cast of known length that calibrates its reel.
 * @typedef {object} Calibration
 * @property {string} id
 * @property {string} reel  the reel's id
 * @property {string} time  ISO 8601
 * @property {string} turns
 * @property {string} length
 * @property {LengthUnit} unit
 * @property {string} stickSpacing  metres per wrap, for unit "wraps"; "" otherwise
 * @property {MeasuringMethod | ""} method
 */
/**
 * @typedef {object} Spot
 * @property {string} id
 * @property {string} name
 * @property {string} length  the target distance
 * @property {LengthUnit} unit
 * @property {string} stickSpacing
 * @property {string} reel  the reel's id, or ""
 * @property {string} notes
 */
/**
 * A Result kept in the log.
 * @typedef {object} Cast
 * @property {string} id
 * @property {string} time  ISO 8601
 * @property {string} reel  the reel's id, or ""
 * @property {string} turns
 * @property {string} design  the design's figure, metres
 * @property {string} estimate  the line-level estimate, in unit; "" when there was none
 * @property {LengthUnit} unit
 * @property {string} stickSpacing  metres per wrap when the cast was kept
 */

/**
 * @typedef {{ reels: Reel[], calibrations: Calibration[], spots: Spot[], casts: Cast[] }} KitData
 * @typedef {keyof KitData} RecordKind
 */
/** @type {RecordKind[]} */
export const recordKinds = ["reels", "calibrations", "spots", "casts"];

/** @returns {KitData} */
export const emptyKitData = () => ({ reels: [], calibrations: [], spots: [], casts: [] });

/** A number as the kit keeps it: digits, and "." decimals. */
export const plainNumber = /^\d+(\.\d+)?$/;

/** @param {string} text */
export const isPlainNumber = (text) => plainNumber.test(text);

/** ISO 8601 with its zone, in the forms the kit takes. */
export const isoTimeForm = /^\d{4}-\d\d-\d\dT\d\d:\d\d(:\d\d(\.\d+)?)?(Z|[+-]\d\d:\d\d)$/;

/**
 * The range of each number the kit keeps, by field, in the field's own unit
 * (a length in its unit, wraps included). A number beyond it is refused when
 * typed and when imported: every figure the kit shows stays finite.
 * @type {Record<string, [number, number]>}
 */
export const numberRanges = {
  ratio: [0, 100],
  diameter: [0, 100],
  fillGap: [0, 1000],
  core: [0, 100],
  capacity: [0, 100000],
  turns: [0, 100000],
  length: [0, 100000],
  estimate: [0, 1000000],
  design: [0, 10000000],
  stickSpacing: [0, 100],
  rod: [0, 100],
  retrieve: [0, 1000],
};
/** No stored number is written with more characters than this. */
export const longestNumber = 24;

/**
 * Whether a stored number is within its field's range.
 * @param {string} field
 * @param {string} stored
 */
export function withinRange(field, stored) {
  const range = numberRanges[field];
  const value = Number(stored);
  return stored.length <= longestNumber && (!range || (value >= range[0] && value <= range[1]));
}

/** The longest text a name or the notes may hold, in UTF-16 code units; and an id. */
export const textLimits = { name: 200, notes: 2000, id: 100 };

/** A time no later than this far ahead of the device's clock is taken; a later one is refused. */
export const latestAhead = 24 * 3600 * 1000;
/** Nor one before this. */
export const earliestTime = Date.UTC(1900, 0, 1);

/**
 * Whether a time lies between the earliest time and a day ahead of now.
 * @param {number} time  in milliseconds since 1970
 * @param {number} [now]
 */
export const plausibleTime = (time, now = Date.now()) => time >= earliestTime && time <= now + latestAhead;
