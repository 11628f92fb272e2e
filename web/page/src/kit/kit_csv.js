// The kit's data as one CSV file: RFC 4180, UTF-8, a header row, one record
// a row with its kind in the first column. Times are ISO 8601, numbers use
// "." decimals, and each length carries its unit. The quoting both ways is
// the parser's, never ours.
import Papa from "papaparse";
import { emptyKitData, isIsoTime, isPlainNumber, lengthUnits } from "./kit_records.js";

/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_records.js").RecordKind} RecordKind */
/** @typedef {keyof typeof import("../../../../lang/kit_texts.json")["refusals"]} RefusalReason */

// The columns of the file's first format, which every later one keeps: a
// file of any format the import reads needs them all.
const firstColumns = ["record", "id", "name", "reel", "time", "turns", "ratio", "diameter_cm", "fill_gap_mm",
  "core_cm", "capacity_m", "length", "unit", "stick_spacing_m", "design_m", "notes"];
/**
 * The format this page writes, in a column of every row, since spreadsheets
 * keep columns where they drop comment lines. Format 1 had no such column;
 * format 2 added a reel's retired mark and a kept cast's stick spacing.
 */
export const csvFormat = 2;
export const csvColumns = [...firstColumns, "retired", "format"];

/** @type {Record<RecordKind, string>} */
const rowKinds = { reels: "reel", calibrations: "calibration", spots: "spot", casts: "cast" };

// Where each record's fields go: [column, field].
/** @type {Record<RecordKind, [string, string][]>} */
const columnsOf = {
  reels: [["id", "id"], ["name", "name"], ["ratio", "ratio"], ["diameter_cm", "diameter"],
    ["fill_gap_mm", "fillGap"], ["core_cm", "core"], ["capacity_m", "capacity"], ["retired", "retired"]],
  calibrations: [["id", "id"], ["reel", "reel"], ["time", "time"], ["turns", "turns"], ["length", "length"],
    ["unit", "unit"], ["stick_spacing_m", "stickSpacing"]],
  spots: [["id", "id"], ["name", "name"], ["length", "length"], ["unit", "unit"],
    ["stick_spacing_m", "stickSpacing"], ["reel", "reel"], ["notes", "notes"]],
  casts: [["id", "id"], ["time", "time"], ["reel", "reel"], ["turns", "turns"], ["design_m", "design"],
    ["length", "estimate"], ["unit", "unit"], ["stick_spacing_m", "stickSpacing"]],
};

/**
 * The file's text for the kit's data.
 * @param {KitData} data
 */
export function kitDataToCsv(data) {
  /** @type {string[][]} */
  const rows = [];
  for (const kind of /** @type {RecordKind[]} */ (Object.keys(columnsOf))) {
    for (const record of data[kind]) {
      /** @type {Record<string, string>} */
      const row = Object.fromEntries(csvColumns.map((column) => [column, ""]));
      row.record = rowKinds[kind];
      row.format = String(csvFormat);
      for (const [column, field] of columnsOf[kind])
        row[column] = String(/** @type {Record<string, unknown>} */ (record)[field] ?? "");
      rows.push(csvColumns.map((column) => row[column]));
    }
  }
  return Papa.unparse({ fields: csvColumns, data: rows }, { newline: "\r\n", quotes: false }) + "\r\n";
}

// What a field must hold, by field name, with the reason a line is refused.
/** @type {Record<string, [(text: string) => boolean, RefusalReason]>} */
const fieldRules = {
  id: [(text) => text !== "", "noId"],
  name: [(text) => text.trim() !== "", "noName"],
  ratio: [isPlainNumber, "ratioNotANumber"],
  diameter: [isPlainNumber, "diameterNotANumber"],
  fillGap: [(text) => text === "" || isPlainNumber(text), "fillGapNotANumber"],
  core: [(text) => text === "" || isPlainNumber(text), "coreNotANumber"],
  capacity: [(text) => text === "" || isPlainNumber(text), "capacityNotANumber"],
  time: [isIsoTime, "timeNotIso"],
  turns: [isPlainNumber, "turnsNotANumber"],
  length: [isPlainNumber, "lengthNotANumber"],
  estimate: [(text) => text === "" || isPlainNumber(text), "estimateNotANumber"],
  design: [isPlainNumber, "designNotANumber"],
  unit: [(text) => /** @type {readonly string[]} */ (lengthUnits).includes(text), "unknownUnit"],
  stickSpacing: [(text) => text === "" || isPlainNumber(text), "stickSpacingNotANumber"],
  retired: [(text) => text === "" || text === "1", "unknownRetired"],
};

/**
 * @typedef {object} RefusedLine
 * @property {number} line  the file's line where the row starts, the header being line 1
 * @property {RefusalReason} reason  a key of the refusals in lang/kit_texts.json
 * @property {Record<string, string | number>} [values]  what the reason's text names
 */
/**
 * @typedef {object} ParsedKitFile
 * @property {KitData} data  the rows that could be read
 * @property {Map<object, number>} lineOf  each record's line
 * @property {RefusedLine[]} refused
 */

/**
 * Reads a file written by kitDataToCsv. A row that cannot be read is refused
 * with its line; none is left out without a word.
 * @param {string} text
 * @returns {ParsedKitFile}
 */
export function parseKitCsv(text) {
  const data = emptyKitData();
  /** @type {Map<object, number>} */
  const lineOf = new Map();
  /** @type {RefusedLine[]} */
  const refused = [];
  const source = text.startsWith("\ufeff") ? text.slice(1) : text;
  const lineAt = lineCounter(source);
  let rowStart = 0;
  /** @type {string[] | null} */
  let header = null;
  Papa.parse(source, {
    delimiter: ",",
    skipEmptyLines: false,
    step(results) {
      const row = /** @type {string[]} */ (results.data);
      const line = lineAt(rowStart);
      rowStart = results.meta.cursor;
      // The parser's cursor stops before the row's line break.
      while (source[rowStart] === "\r" || source[rowStart] === "\n")
        rowStart += source[rowStart] === "\r" && source[rowStart + 1] === "\n" ? 2 : 1;
      if (header === null) {
        header = row;
        return;
      }
      if (row.length === 1 && row[0] === "")
        return;
      const problem = results.errors.length > 0 ? parserProblem(results.errors[0]) : readRow(header, row, data, lineOf, line);
      if (problem)
        refused.push({ line, ...problem });
    },
  });
  if (header === null || firstColumns.some((column) => !/** @type {string[]} */ (header).includes(column)))
    return { data: emptyKitData(), lineOf: new Map(), refused: [{ line: 1, reason: "notKitFile" }] };
  return { data, lineOf, refused };
}

/**
 * @param {string[]} header
 * @param {string[]} row
 * @param {KitData} data
 * @param {Map<object, number>} lineOf
 * @param {number} line
 * @returns {Omit<RefusedLine, "line"> | null}  why the row is refused, or null once it is read
 */
function readRow(header, row, data, lineOf, line) {
  if (row.length !== header.length)
    return { reason: "fieldCount", values: { fields: row.length, columns: header.length } };
  /** @type {Record<string, string>} */
  const cells = Object.fromEntries(header.map((column, index) => [column, row[index]]));
  const format = cells.format === undefined || cells.format === "" ? 1 : Number(cells.format);
  if (!Number.isInteger(format) || format < 1 || format > csvFormat)
    return { reason: "newerFormat", values: { format: JSON.stringify(cells.format) } };
  const kind = /** @type {RecordKind | undefined} */ (
    Object.keys(rowKinds).find((candidate) => rowKinds[/** @type {RecordKind} */ (candidate)] === cells.record));
  if (!kind)
    return { reason: "unknownKind", values: { kind: JSON.stringify(cells.record) } };
  /** @type {Record<string, string>} */
  const record = {};
  for (const [column, field] of columnsOf[kind]) {
    const cell = cells[column] ?? "";
    const rule = fieldRules[field];
    if (rule && !rule[0](cell))
      return { reason: rule[1] };
    record[field] = cell;
  }
  if (record.unit === "wraps" && !isPlainNumber(record.stickSpacing))
    return { reason: "wrapsWithoutSpacing" };
  /** @type {object[]} */ (data[kind]).push(record);
  lineOf.set(record, line);
  return null;
}

/**
 * @param {import("papaparse").ParseError} error
 * @returns {Omit<RefusedLine, "line">}
 */
const parserProblem = (error) => ({ reason: error.type === "Quotes" ? "badQuotes" : "unreadable" });

/**
 * The 1-based line of each character offset, for offsets in rising order.
 * @param {string} text
 */
function lineCounter(text) {
  let offset = 0;
  let line = 1;
  return (/** @type {number} */ at) => {
    for (; offset < at; ++offset) {
      if (text[offset] === "\n")
        ++line;
    }
    return line;
  };
}
