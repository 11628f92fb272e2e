// The kit's file as spreadsheets save it again: each file of the table is the
// export changed as a spreadsheet changes it, and reads back into the records
// exported. The device's clock is in Madrid, so that local times are not UTC.
import assert from "node:assert/strict";
import { test } from "node:test";
import Papa from "papaparse";
import { kitDataToCsv, parseKitCsv } from "../src/kit/kit_csv.js";

process.env.TZ = "Europe/Madrid";

/** @returns {import("../src/kit/kit_records.js").KitData} */
const kept = () => ({
  reels: [{ id: "r1", name: "=SUM(A1:A9)", ratio: "5.2", diameter: "5.5", fillGap: "1.25", core: "", capacity: "",
            retired: "", rod: "4.2", rodUnit: "m", retrieve: "", retrieveUnit: "" },
          { id: "r2", name: "'quoted", ratio: "4", diameter: "6", fillGap: "", core: "", capacity: "", retired: "1",
            rod: "14", rodUnit: "ft", retrieve: "31", retrieveUnit: "in" }],
  calibrations: [{ id: "c1", reel: "r1", time: "2026-12-18T04:27:50.000Z", turns: "20.5", length: "16", unit: "wraps",
                   stickSpacing: "3.6576", method: "sticks" }],
  spots: [{ id: "s1", name: "+34 rocks", length: "64.5", unit: "yd", stickSpacing: "", reel: "r1",
            notes: "-left of the pole, @dawn" }],
  casts: [{ id: "k1", time: "2026-06-01T08:00:00.000Z", reel: "r1", turns: "14", design: "129.4622", estimate: "61.3",
            unit: "m", stickSpacing: "3.6576" }],
});

/**
 * The export's rows, each cell changed by `cell`, written again with `delimiter`.
 * @param {string} delimiter
 * @param {(cell: string, column: string) => string} cell
 */
function resaved(delimiter, cell = (text) => text, newline = "\r\n") {
  /** @type {Papa.ParseResult<string[]>} */
  const { data: [header, ...rows] } = Papa.parse(kitDataToCsv(kept()).trimEnd(), { delimiter: "," });
  return Papa.unparse({ fields: header, data: rows.map((row) => row.map((text, index) => cell(text, header[index]))) },
                      { delimiter, newline }) + newline;
}
/** @typedef {(text: string, column: string) => string} CellChange */
/** @type {CellChange} */
const decimalComma = (text, column) => (/^\d+\.\d+$/.test(text) && column !== "time" ? text.replace(".", ",") : text);
// 2026-12-18T05:27:50.000+01:00 as an English spreadsheet writes it again, and a German one.
/** @type {CellChange} */
const slashes = (text, column) => (column === "time" ? text.slice(0, 23).replace(/-/g, "/").replace("T", " ") : text);
/** @type {CellChange} */
const dots = (text, column) => (column === "time"
  ? text.replace(/^(\d{4})-(\d\d)-(\d\d)T(\d\d:\d\d:\d\d)\.000.*$/, "$3.$2.$1 $4") : text);

test("files a spreadsheet saved again read back into the records exported", () => {
  const exported = kitDataToCsv(kept());
  /** @type {(delimiter: string, count: number) => string} */
  const blankRows = (delimiter, count) => `${delimiter.repeat(20)}\r\n`.repeat(count);
  // [what the spreadsheet did, the file]
  const files = [
    ["nothing", exported],
    ["a byte order mark and bare line feeds", `\ufeff${exported.replace(/\r\n/g, "\n")}`],
    ["\";\" between fields and decimal commas", resaved(";", decimalComma)],
    ["times without their zone, year first with slashes", resaved(",", slashes)],
    ["times day first with dots, \";\" and decimal commas", resaved(";", (text, column) => dots(decimalComma(text, column), column))],
    ["blank rows after the last", exported + blankRows(",", 3)],
    ["blank rows of \";\" and an empty line", `${resaved(";")}${blankRows(";", 2)}\r\n`],
  ];
  for (const [name, file] of files) {
    const { data, refused } = parseKitCsv(file);
    assert.deepEqual(refused, [], name);
    assert.deepEqual(data, kept(), name);
  }
});

test("a cell a spreadsheet would take for a formula is written as text and read back without the mark", () => {
  const exported = kitDataToCsv(kept());
  const cells = Papa.parse(exported.trimEnd(), { delimiter: "," }).data.flat();
  for (const text of ["=SUM(A1:A9)", "'quoted", "+34 rocks", "-left of the pole, @dawn"])
    assert.ok(cells.includes(`'${text}`), text);
  assert.ok(!cells.some((cell) => /^[=+\-@]/.test(cell)), "no cell begins as a formula");
  assert.equal(kitDataToCsv(parseKitCsv(exported).data), exported, "read back, it is written byte for byte the same");
});

test("times are written in local time with the offset, and read in every form listed", () => {
  const exported = kitDataToCsv(kept());
  assert.match(exported, /,2026-12-18T05:27:50\.000\+01:00,/);
  assert.match(exported, /,2026-06-01T10:00:00\.000\+02:00,/);
  // [time in the file, stored form or null]
  /** @type {[string, string | null][]} */
  const cases = [
    ["2026-12-18T04:27:50.268Z", "2026-12-18T04:27:50.268Z"],
    ["2026-12-18 05:27:50.268", "2026-12-18T04:27:50.268Z"],
    ["2026/12/18 5:27", "2026-12-18T04:27:00.000Z"],
    ["18.12.2026 05:27:50", "2026-12-18T04:27:50.000Z"],
    ["2026-02-30 05:27", null],
    ["2026-12-18 24:00", null],
    ["12/18/2026 05:27", null],
  ];
  for (const [time, stored] of cases) {
    const row = `cast,k9,,,${time},14,,,,,,,m,,129,,,2,,,,,`;
    const { data } = parseKitCsv(`${exported}${row}\r\n`);
    assert.equal(data.casts.find((cast) => cast.id === "k9")?.time ?? null, stored, time);
  }
});
