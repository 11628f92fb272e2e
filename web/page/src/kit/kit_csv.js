// The kit's data as one CSV file: RFC 4180, UTF-8, a header row, one record
// a row with its kind in the first column. Times are ISO 8601 in the
// device's local time with its offset, numbers use "." decimals, and each
// length carries its unit. The quoting both ways is the parser's, never ours.
//
// What a spreadsheet makes of the file when it saves it again reads back:
// ";" between fields (as Spanish, German and French spreadsheets write), with
// decimal commas in the numbers then; the times re-written without their
// zone, read as local time, in the forms 2026-12-18 04:27:50.268,
// 2026/12/18 04:27:50.268 and 18.12.2026 04:27:50 (seconds and their
// fraction optional, a "T" or a space before the hour); blank rows.
// A cell beginning with = + - @, a tab or a carriage return is written after
// an apostrophe, which spreadsheets take for "text, not a formula", and read
// back without it.
import Papa from "papaparse";
import { emptyKitData, isPlainNumber, isoTimeForm, lengthUnits, measuringMethods, numberRanges, plausibleTime,
  retrieveUnits, rodUnits, textLimits, withinRange } from "./kit_records.js";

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
 * format 2 added a reel's retired mark and a kept cast's stick spacing;
 * format 3 a reel's rod and retrieve, and how a calibration cast was measured.
 */
export const csvFormat = 3;
export const csvColumns = [...firstColumns, "retired", "format", "rod", "rod_unit", "measured_by", "retrieve", "retrieve_unit"];

/** @type {Record<RecordKind, string>} */
const rowKinds = { reels: "reel", calibrations: "calibration", spots: "spot", casts: "cast" };

// Where each record's fields go: [column, field].
/** @type {Record<RecordKind, [string, string][]>} */
const columnsOf = {
  reels: [["id", "id"], ["name", "name"], ["ratio", "ratio"], ["diameter_cm", "diameter"],
    ["fill_gap_mm", "fillGap"], ["core_cm", "core"], ["capacity_m", "capacity"], ["retired", "retired"], ["rod", "rod"], ["rod_unit", "rodUnit"],
    ["retrieve", "retrieve"], ["retrieve_unit", "retrieveUnit"]],
  calibrations: [["id", "id"], ["reel", "reel"], ["time", "time"], ["turns", "turns"], ["length", "length"],
    ["unit", "unit"], ["stick_spacing_m", "stickSpacing"], ["measured_by", "method"]],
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
        row[column] = escaped(field === "time" ? localTime(String(/** @type {Record<string, unknown>} */ (record)[field]))
          : String(/** @type {Record<string, unknown>} */ (record)[field] ?? ""));
      rows.push(csvColumns.map((column) => row[column]));
    }
  }
  return Papa.unparse({ fields: csvColumns, data: rows }, { newline: "\r\n", quotes: false }) + "\r\n";
}

/**
 * A cell a spreadsheet would take for a formula, written as text.
 * @param {string} cell
 */
const escaped = (cell) => (/^['=+\-@\t\r]/.test(cell) ? `'${cell}` : cell);

/** @param {number} value @param {number} [digits] */
const padded = (value, digits = 2) => String(value).padStart(digits, "0");

/**
 * A stored time as the device's local time with its offset, so that a
 * spreadsheet that drops the zone leaves the local time, which reads back.
 * @param {string} stored
 */
export function localTime(stored) {
  const time = new Date(stored);
  if (Number.isNaN(time.getTime()))
    return stored;
  const offset = -time.getTimezoneOffset();
  const zone = offset === 0 ? "Z"
    : `${offset > 0 ? "+" : "-"}${padded(Math.floor(Math.abs(offset) / 60))}:${padded(Math.abs(offset) % 60)}`;
  return `${padded(time.getFullYear(), 4)}-${padded(time.getMonth() + 1)}-${padded(time.getDate())}T` +
    `${padded(time.getHours())}:${padded(time.getMinutes())}:${padded(time.getSeconds())}.` +
    `${padded(time.getMilliseconds(), 3)}${zone}`;
}

// Times a spreadsheet writes without a zone: year first or day first with dots.
const yearFirst = /^(\d{4})[-/](\d\d?)[-/](\d\d?)[T ](\d\d?):(\d\d)(?::(\d\d)(?:[.,](\d{1,9}))?)?$/;
const dayFirst = /^(\d\d?)\.(\d\d?)\.(\d{4})[T ](\d\d?):(\d\d)(?::(\d\d)(?:[.,](\d{1,9}))?)?$/;

/**
 * A time in the stored form (UTC, to the millisecond), from ISO 8601 with its
 * zone or a spreadsheet's local time; null when it is neither, or not a day
 * of the calendar.
 * @param {string} text
 */
export const readTime = (text) => timeOf(text).stored;

/**
 * A time as readTime gives it, and in milliseconds.
 * @param {string} text
 */
function timeOf(text) {
  // A row asks for its time more than once: the last answer is kept.
  if (text !== lastTime.text)
    lastTime = { text, ...timeRead(text) };
  return lastTime;
}
/** @type {{ text: string | null, stored: string | null, at: number }} */
let lastTime = { text: null, stored: null, at: Number.NaN };

/**
 * @param {string} text
 * @returns {{ stored: string | null, at: number }}
 */
function timeRead(text) {
  // The time is parsed once: a file of casts has one in every row.
  const iso = isoTimeForm.test(text) ? Date.parse(text) : Number.NaN;
  if (!Number.isNaN(iso))
    return { stored: new Date(iso).toISOString(), at: iso };
  const yearDay = yearFirst.exec(text);
  const dayYear = yearDay ? null : dayFirst.exec(text);
  if (!yearDay && !dayYear)
    return { stored: null, at: Number.NaN };
  const [year, month, day] = yearDay ? yearDay.slice(1, 4) : /** @type {RegExpExecArray} */ (dayYear).slice(1, 4).reverse();
  const [hours, minutes, seconds = "0", fraction = ""] = /** @type {RegExpExecArray} */ (yearDay ?? dayYear).slice(4);
  const time = new Date(Number(year), Number(month) - 1, Number(day), Number(hours), Number(minutes), Number(seconds),
                        Math.round(Number(`0.${fraction || "0"}`) * 1000));
  const asWritten = time.getFullYear() === Number(year) && time.getMonth() === Number(month) - 1 &&
    time.getDate() === Number(day) && time.getHours() === Number(hours) && Number(minutes) < 60 && Number(seconds) < 60;
  return asWritten ? { stored: time.toISOString(), at: time.getTime() } : { stored: null, at: Number.NaN };
}

// Fields holding a number, which a file separated by ";" may write with a decimal comma.
const numberFields = new Set(["ratio", "diameter", "fillGap", "core", "capacity", "turns", "length", "estimate",
  "design", "stickSpacing", "rod", "retrieve"]);

// What a field must hold, by field name, with the reason a line is refused.
/** @type {Record<string, [(text: string) => boolean, RefusalReason]>} */
const fieldRules = {
  id: [(text) => text !== "", "noId"],
  name: [(text) => text.trim() !== "", "noName"],
  ratio: [isPlainNumber, "ratioNotANumber"],
  diameter: [(text) => text === "" || isPlainNumber(text), "diameterNotANumber"],
  fillGap: [(text) => text === "" || isPlainNumber(text), "fillGapNotANumber"],
  core: [(text) => text === "" || isPlainNumber(text), "coreNotANumber"],
  capacity: [(text) => text === "" || isPlainNumber(text), "capacityNotANumber"],
  time: [(text) => readTime(text) !== null, "timeNotIso"],
  turns: [isPlainNumber, "turnsNotANumber"],
  length: [isPlainNumber, "lengthNotANumber"],
  estimate: [(text) => text === "" || isPlainNumber(text), "estimateNotANumber"],
  design: [isPlainNumber, "designNotANumber"],
  unit: [(text) => /** @type {readonly string[]} */ (lengthUnits).includes(text), "unknownUnit"],
  stickSpacing: [(text) => text === "" || isPlainNumber(text), "stickSpacingNotANumber"],
  retired: [(text) => text === "" || text === "1", "unknownRetired"],
  rod: [(text) => text === "" || isPlainNumber(text), "rodNotANumber"],
  rodUnit: [(text) => text === "" || /** @type {readonly string[]} */ (rodUnits).includes(text), "unknownUnit"],
  retrieve: [(text) => text === "" || isPlainNumber(text), "retrieveNotANumber"],
  retrieveUnit: [(text) => text === "" || /** @type {readonly string[]} */ (retrieveUnits).includes(text), "unknownUnit"],
  method: [(text) => text === "" || /** @type {readonly string[]} */ (measuringMethods).includes(text), "unknownMethod"],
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
 * A file's bytes as text, and the lines that are not UTF-8: the import
 * refuses those lines, rather than take the replacement characters a lenient
 * reading leaves in them.
 * @param {Uint8Array} bytes
 * @returns {{ text: string, badLines: Set<number> }}
 */
export function decodeKitFile(bytes) {
  const text = new TextDecoder("utf-8").decode(bytes);
  /** @type {Set<number>} */
  const badLines = new Set();
  const strict = new TextDecoder("utf-8", { fatal: true });
  try {
    strict.decode(bytes);
    return { text, badLines };
  } catch {
    // Some line is not UTF-8: each is read alone to name them.
  }
  for (let start = 0, line = 1; start <= bytes.length; ++line) {
    const found = bytes.indexOf(0x0a, start);
    const end = found < 0 ? bytes.length : found;
    try {
      strict.decode(bytes.subarray(start, end));
    } catch {
      badLines.add(line);
    }
    start = end + 1;
  }
  return { text, badLines };
}

/**
 * Reads a file written by kitDataToCsv. A row that cannot be read is refused
 * with its line; none is left out without a word.
 * @param {string} text
 * @param {Set<number>} [badLines]  lines that were not UTF-8
 * @returns {ParsedKitFile}
 */
export function parseKitCsv(text, badLines = new Set()) {
  const reader = kitFileReader(text, badLines);
  Papa.parse(reader.source, { delimiter: reader.delimiter, skipEmptyLines: false,
    step: (results) => reader.row(results, results.meta.cursor) });
  return reader.read();
}

/**
 * parseKitCsv in steps of about stepMs each, the page answering between
 * them: a file of a few seasons takes no long task on a slow phone.
 * @param {string} text
 * @param {Set<number>} [badLines]
 * @param {number} [stepMs]
 * @param {number} [rowsPerLook]  rows read between looks at the clock
 * @returns {Promise<ParsedKitFile>}
 */
export function parseKitCsvInSteps(text, badLines = new Set(), stepMs = 50, rowsPerLook = 64) {
  const reader = kitFileReader(text, badLines);
  return new Promise((done, failed) => {
    // After a pause the parser counts its cursor from where it stopped.
    let base = 0;
    let rows = 0;
    let until = performance.now() + stepMs;
    Papa.parse(reader.source, {
      delimiter: reader.delimiter,
      // Its quick path for a file without quotes splits all the rest of the
      // text into lines again after each pause; the general one reads on
      // from where it stopped, to the same rows.
      fastMode: false,
      skipEmptyLines: false,
      step(results, parser) {
        const cursor = base + results.meta.cursor;
        reader.row(results, cursor);
        if (++rows % rowsPerLook === 0 && performance.now() >= until) {
          base = cursor;
          parser.pause();
          setTimeout(() => {
            until = performance.now() + stepMs;
            parser.resume();
          }, 0);
        }
      },
      complete: () => done(reader.read()),
      error: failed,
    });
  });
}

/**
 * What reads a file's rows one by one, as the parser gives them, and what
 * they make once all are read.
 * @param {string} text
 * @param {Set<number>} badLines
 */
function kitFileReader(text, badLines) {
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
  // The header names the columns without quotes: its first line tells the separator.
  const headerLine = source.slice(0, source.search(/\r|\n|$/));
  const delimiter = headerLine.includes(";") && !headerLine.includes(",") ? ";" : ",";
  return {
    source,
    delimiter,
    /**
     * @param {import("papaparse").ParseStepResult<unknown>} results
     * @param {number} cursor  where the row ends in the source
     */
    row(results, cursor) {
      const row = /** @type {string[]} */ (results.data);
      const line = lineAt(rowStart);
      rowStart = cursor;
      // The parser's cursor stops before the row's line break.
      while (source[rowStart] === "\r" || source[rowStart] === "\n")
        rowStart += source[rowStart] === "\r" && source[rowStart + 1] === "\n" ? 2 : 1;
      const lastLine = Math.max(line, lineAt(rowStart) - 1);
      if (badLines.size > 0 && [...badLines].some((bad) => bad >= line && bad <= lastLine)) {
        if (header !== null)
          refused.push({ line, reason: "badUtf8" });
        header ??= row;
        return;
      }
      if (header === null) {
        header = row;
        return;
      }
      if (row.every((cell) => cell.trim() === ""))
        return;
      const problem = results.errors.length > 0 ? parserProblem(results.errors[0])
        : readRow(header, row, { data, lineOf, line, decimalComma: delimiter === ";" });
      if (problem)
        refused.push({ line, ...problem });
    },
    /** @returns {ParsedKitFile} */
    read() {
      if (header === null || firstColumns.some((column) => !/** @type {string[]} */ (header).includes(column)))
        return { data: emptyKitData(), lineOf: new Map(), refused: [{ line: 1, reason: "notKitFile" }] };
      return { data, lineOf, refused };
    },
  };
}

// Each header's columns, worked out once for all its rows: where the format
// and the kind are, and for each kind its [column, field, index] in the row.
/** @typedef {{ format?: number, record?: number, fields: Record<RecordKind, [string, string, number | undefined][]> }} HeaderLayout */
/** @type {WeakMap<string[], HeaderLayout>} */
const headerLayouts = new WeakMap();

/** @param {string[]} header */
function layoutOf(header) {
  let layout = headerLayouts.get(header);
  if (!layout) {
    const index = new Map(header.map((column, at) => [column, at]));
    layout = { format: index.get("format"), record: index.get("record"),
      fields: /** @type {HeaderLayout["fields"]} */ (Object.fromEntries(Object.entries(columnsOf).map(([kind, pairs]) =>
        [kind, pairs.map(([column, field]) => [column, field, index.get(column)])]))) };
    headerLayouts.set(header, layout);
  }
  return layout;
}

/** @type {Map<string | undefined, RecordKind>} */
const kindOfRow = new Map(Object.entries(rowKinds).map(([kind, name]) => [name, /** @type {RecordKind} */ (kind)]));

/**
 * @param {string[]} header
 * @param {string[]} row
 * @param {{ data: KitData, lineOf: Map<object, number>, line: number, decimalComma: boolean }} into
 *   where the record goes, the row's line, and whether numbers are written with a decimal comma
 * @returns {Omit<RefusedLine, "line"> | null}  why the row is refused, or null once it is read
 */
function readRow(header, row, { data, lineOf, line, decimalComma }) {
  if (row.some((cell) => cell.includes("\0")))
    return { reason: "nulByte" };
  if (row.length !== header.length)
    return { reason: "fieldCount", values: { fields: row.length, columns: header.length } };
  const layout = layoutOf(header);
  /** @param {number | undefined} index */
  const cellAt = (index) => (index === undefined ? undefined : row[index]);
  const cells = { format: cellAt(layout.format), record: cellAt(layout.record) };
  const format = cells.format === undefined || cells.format === "" ? 1 : Number(cells.format);
  if (!Number.isInteger(format) || format < 1 || format > csvFormat)
    return { reason: "newerFormat", values: { format: JSON.stringify(cells.format) } };
  const kind = kindOfRow.get(cells.record);
  if (!kind)
    return { reason: "unknownKind", values: { kind: JSON.stringify(cells.record) } };
  /** @type {Record<string, string>} */
  const record = {};
  for (const [column, field, index] of layout.fields[kind]) {
    let cell = cellAt(index) ?? "";
    if (format >= 2 && cell.startsWith("'"))
      cell = cell.slice(1);
    if (decimalComma && numberFields.has(field))
      cell = cell.replace(/^(\d+),(\d+)$/, "$1.$2");
    const rule = fieldRules[field];
    if (rule && !rule[0](cell))
      return { reason: rule[1] };
    const problem = beyondLimits(column, field, cell);
    if (problem)
      return problem;
    record[field] = field === "time" ? /** @type {string} */ (readTime(cell)) : cell;
  }
  if (record.unit === "wraps" && !isPlainNumber(record.stickSpacing))
    return { reason: "wrapsWithoutSpacing" };
  if (kind === "reels" && (record.rod === "") !== (record.rodUnit === ""))
    return { reason: "rodWithoutUnit" };
  if (kind === "reels" && (record.retrieve === "") !== (record.retrieveUnit === ""))
    return { reason: "retrieveWithoutUnit" };
  if (kind === "reels" && record.diameter === "" && record.retrieve === "")
    return { reason: "diameterNotANumber" };
  /** @type {object[]} */ (data[kind]).push(record);
  lineOf.set(record, line);
  return null;
}

/**
 * Why a well-formed cell is still refused: a number out of its range, a text
 * too long, a time in the future.
 * @param {string} column
 * @param {string} field
 * @param {string} cell
 * @returns {Omit<RefusedLine, "line"> | null}
 */
function beyondLimits(column, field, cell) {
  const range = numberRanges[field];
  if (range && cell !== "" && !withinRange(field, cell))
    return { reason: "outOfRange", values: { column, low: range[0], high: range[1] } };
  const limit = textLimits[/** @type {keyof typeof textLimits} */ (field)];
  if (limit && cell.length > limit)
    return { reason: "tooLong", values: { column, limit } };
  if (field === "time" && !plausibleTime(timeOf(cell).at))
    return { reason: "timeAhead" };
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
