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
 * A record's fields, a time as the instant it names.
 * @param {object} record
 */
const sameFields = (record) => JSON.stringify(Object.entries(record)
  .map(([field, value]) => [field, field === "time" ? Date.parse(value) : value])
  .sort(([a], [b]) => String(a).localeCompare(String(b))));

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
export function planParsedImport({ data, lineOf, refused }, stored) {
  const toAdd = emptyKitData();
  let alreadyHad = 0;
  const seen = new Set();
  for (const kind of recordKinds) {
    const storedById = new Map(stored[kind].map((record) => [record.id, record]));
    for (const record of data[kind]) {
      const line = lineOf.get(record) ?? 0;
      const had = storedById.get(record.id);
      if (seen.has(`${kind} ${record.id}`))
        refused.push({ line, reason: "sameIdAgain" });
      else if (had && sameFields(had) !== sameFields(record))
        refused.push({ line, reason: "otherRecordSameId" });
      else if (had)
        ++alreadyHad;
      else
        /** @type {object[]} */ (toAdd[kind]).push(record);
      seen.add(`${kind} ${record.id}`);
    }
  }
  refused.sort((a, b) => a.line - b.line);
  return refused.length > 0 ? { toAdd: emptyKitData(), alreadyHad, refused } : { toAdd, alreadyHad, refused };
}

/** @param {KitData} data */
export const recordCount = (data) => recordKinds.reduce((sum, kind) => sum + data[kind].length, 0);
