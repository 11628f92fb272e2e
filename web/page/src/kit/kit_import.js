// An import of a kit file: what it would add, what the device already has,
// and the lines it refuses. A file with a refused line adds nothing, so that
// fixing the file and importing it again gives the whole file once. A record
// naming a reel neither the file nor the device has is taken as it is: the
// kit shows it without its reel's name rather than lose it.
import { parseKitCsv } from "./kit_csv.js";
import { emptyKitData, recordKinds } from "./kit_records.js";

/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_csv.js").RefusedLine} RefusedLine */

/**
 * @typedef {object} ImportPlan
 * @property {KitData} toAdd
 * @property {number} alreadyHad  rows the device holds already, the same in every field
 * @property {RefusedLine[]} refused
 */

/**
 * A record's fields but its time.
 * @param {object} record
 */
const fieldsButTime = (record) => JSON.stringify(Object.entries(record)
  .filter(([field]) => field !== "time")
  .sort(([a], [b]) => String(a).localeCompare(String(b))));

// A spreadsheet that saves the file again may write its times to the second,
// or to the minute, rounding or cutting: a time whose last digits are zeros
// is the same as a stored one less than one of its last units away.
const timeUnits = [60000, 1000, 100, 10];

/**
 * @param {string} stored  the device's time, to the millisecond
 * @param {string} read  the file's
 */
export function sameTime(stored, read) {
  const had = Date.parse(stored);
  const given = Date.parse(read);
  const unit = timeUnits.find((step) => given % step === 0) ?? 1;
  return Math.abs(had - given) < unit;
}

/**
 * @param {Record<string, string>} had  as the device holds it
 * @param {Record<string, string>} record  as the file gives it
 */
const sameRecord = (had, record) => fieldsButTime(had) === fieldsButTime(record) &&
  (had.time === record.time || (had.time !== undefined && record.time !== undefined && sameTime(had.time, record.time)));

/**
 * @param {string} text  the file
 * @param {KitData} stored  what the device holds
 * @param {Set<number>} [badLines]  the file's lines that were not UTF-8
 * @returns {ImportPlan}
 */
export const planImport = (text, stored, badLines) => planParsedImport(parseKitCsv(text, badLines), stored);

/**
 * The plan for a file already read.
 * @param {import("./kit_csv.js").ParsedKitFile} parsed
 * @param {KitData} stored  what the device holds
 * @returns {ImportPlan}
 */
export function planParsedImport(parsed, stored) {
  const planning = planned(parsed, stored);
  for (;;) {
    const step = planning.next();
    if (step.done)
      return step.value;
  }
}

/**
 * planParsedImport in steps of about stepMs each, the page answering between
 * them: a few seasons' file takes no long task on a slow phone.
 * @param {import("./kit_csv.js").ParsedKitFile} parsed
 * @param {KitData} stored
 * @param {number} [stepMs]
 * @param {number} [recordsPerLook]  records planned between looks at the clock
 * @returns {Promise<ImportPlan>}
 */
export async function planParsedImportInSteps(parsed, stored, stepMs = 50, recordsPerLook = 64) {
  const planning = planned(parsed, stored, recordsPerLook);
  for (let until = performance.now() + stepMs; ; until = performance.now() + stepMs) {
    for (let step = planning.next(); ; step = planning.next()) {
      if (step.done)
        return step.value;
      if (performance.now() >= until)
        break;
    }
    await new Promise((turn) => setTimeout(turn, 0));
  }
}

/**
 * The plan, record by record, pausing every few records.
 * @param {import("./kit_csv.js").ParsedKitFile} parsed
 * @param {KitData} stored
 * @param {number} [recordsPerLook]
 * @returns {Generator<void, ImportPlan, void>}
 */
function* planned({ data, lineOf, refused }, stored, recordsPerLook = 64) {
  const toAdd = emptyKitData();
  let alreadyHad = 0;
  let count = 0;
  for (const kind of recordKinds) {
    const storedById = new Map(stored[kind].map((record) => [record.id, record]));
    /** @type {Set<string>} */
    const seen = new Set();
    for (const record of data[kind]) {
      const had = storedById.get(record.id);
      if (seen.has(record.id))
        refused.push({ line: lineOf.get(record) ?? 0, reason: "sameIdAgain" });
      else if (had && !sameRecord(had, record))
        refused.push({ line: lineOf.get(record) ?? 0, reason: "otherRecordSameId" });
      else if (had)
        ++alreadyHad;
      else
        /** @type {object[]} */ (toAdd[kind]).push(record);
      seen.add(record.id);
      if (++count % recordsPerLook === 0)
        yield;
    }
  }
  refused.sort((a, b) => a.line - b.line);
  return refused.length > 0 ? { toAdd: emptyKitData(), alreadyHad, refused } : { toAdd, alreadyHad, refused };
}

/** @param {KitData} data */
export const recordCount = (data) => recordKinds.reduce((sum, kind) => sum + data[kind].length, 0);
