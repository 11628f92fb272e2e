// The kit's CSV file, its import plan and its storage, under node with an
// IndexedDB in memory.
import "fake-indexeddb/auto";
import assert from "node:assert/strict";
import { test } from "node:test";
import { csvColumns, decodeKitFile, kitDataToCsv, parseKitCsv, parseKitCsvInSteps } from "../src/kit/kit_csv.js";
import { planImport, planParsedImport, planParsedImportInSteps, recordCount } from "../src/kit/kit_import.js";
import { decimalTimes } from "../src/kit/kit_numbers.js";
import { memoryKitStore } from "../src/kit/kit_memory_store.js";
import { emptyKitData } from "../src/kit/kit_records.js";
import { defaultSettings, settingsFrom } from "../src/kit/kit_settings.js";
import { RecordGoneElsewhere, StoreClosedForNewerPage, StoreHeldByOlderPage, askForPersistentStorage, openKitStore,
  schemaVersion, writeFailureText }
  from "../src/kit/kit_storage.js";
import { openDB } from "idb";

/** @typedef {import("../src/kit/kit_records.js").KitData} KitData */
/** @typedef {import("../src/kit/kit_storage.js").KitStore} KitStore */
/** @typedef {(report: (error: unknown) => void) => KitStore | Promise<KitStore>} StoreOpening */

// Names with what RFC 4180 must quote: commas, quotes, line breaks; and UTF-8.
/** @returns {KitData} */
const sample = () => ({
  reels: [
    { id: "r1", name: "Feeder \"big\", 55 mm", ratio: "5.2", diameter: "5.5", fillGap: "", core: "", capacity: "",
      retired: "", rod: "4.2", rodUnit: "m", retrieve: "", retrieveUnit: "" },
    { id: "r2", name: "Surf\r\nspare", ratio: "4.1", diameter: "", fillGap: "1", core: "4.3", capacity: "200",
      retired: "1", rod: "", rodUnit: "", retrieve: "78", retrieveUnit: "cm" },
  ],
  calibrations: [
    { id: "c1", reel: "r1", time: "2026-05-01T07:30:00.000Z", turns: "12", length: "60", unit: "m", stickSpacing: "",
      method: "tape" },
    { id: "c2", reel: "r1", time: "2026-05-01T07:45:00+02:00", turns: "20.5", length: "16", unit: "wraps",
      stickSpacing: "3.6576", method: "sticks" },
  ],
  spots: [{ id: "s1", name: "Muelle, ñ", length: "64", unit: "yd", stickSpacing: "", reel: "r1",
            notes: "gravel bar\nleft of the pole" }],
  casts: [{ id: "k1", time: "2026-05-01T08:00:00.000Z", reel: "r1", turns: "14", design: "129.4622",
            estimate: "61.3", unit: "m", stickSpacing: "3.6576" }],
});

test("the file reads back into the same records, whatever their names hold", () => {
  const text = kitDataToCsv(sample());
  assert.equal(text.split("\r\n")[0], csvColumns.join(","));
  assert.match(text, /"Feeder ""big"", 55 mm"/);
  const { data, refused } = parseKitCsv(text);
  assert.deepEqual(refused, []);
  // A time is kept as the instant it names, to the millisecond, in UTC.
  const expected = sample();
  expected.calibrations[1].time = "2026-05-01T05:45:00.000Z";
  assert.deepEqual(data, expected);
  // A byte order mark, as some spreadsheets write, changes nothing.
  assert.deepEqual(parseKitCsv(`\ufeff${text}`).data, expected);
});

test("files of the earlier formats read with the fields they did not have empty", () => {
  const firstColumns = "record,id,name,reel,time,turns,ratio,diameter_cm,fill_gap_mm,core_cm,capacity_m,length,unit," +
    "stick_spacing_m,design_m,notes";
  /** @type {import("../src/kit/kit_records.js").Reel} */
  const reel = { id: "r1", name: "Surf", ratio: "4.8", diameter: "5.5", fillGap: "", core: "", capacity: "",
                 retired: "", rod: "", rodUnit: "", retrieve: "", retrieveUnit: "" };
  // [format, its lines, the records read]: the first had no format column;
  // the second no rod and no measuring method.
  /** @type {[string, string[], KitData][]} */
  const cases = [
    ["1", [firstColumns, "reel,r1,Surf,,,,4.8,5.5,,,,,,,,", "cast,k1,,r1,2026-05-01T08:00:00.000Z,14,,,,,,61.3,m,,129.4622,"],
     { reels: [reel], calibrations: [], spots: [], casts: [{ id: "k1", time: "2026-05-01T08:00:00.000Z", reel: "r1",
       turns: "14", design: "129.4622", estimate: "61.3", unit: "m", stickSpacing: "" }] }],
    ["2", [`${firstColumns},retired,format`, "reel,r1,Surf,,,,4.8,5.5,,,,,,,,,1,2",
      "calibration,c1,,r1,2026-05-01T07:30:00.000Z,12,,,,,,16,wraps,3.6576,,,,2"],
     { reels: [{ ...reel, retired: "1" }], spots: [], casts: [], calibrations: [{ id: "c1", reel: "r1",
       time: "2026-05-01T07:30:00.000Z", turns: "12", length: "16", unit: "wraps", stickSpacing: "3.6576", method: "" }] }],
  ];
  for (const [format, lines, records] of cases) {
    const { data, refused } = parseKitCsv(lines.join("\r\n"));
    assert.deepEqual([data, refused], [records, []], `format ${format}`);
  }
});

test("a damaged row is refused with its line and its reason, the others read, in one go or in steps", async () => {
  const good = kitDataToCsv(sample()).trimEnd().split("\r\n");
  // Lines 1..8: the header, two reels (the second spans two lines), two calibrations, a spot over two lines, a cast.
  /** @type {[string, string, { reason: string, values?: object }][]} */
  const cases = [
    ["a field short", "reel,r9,x,,,,5.2,5.5,,,,,,,,,,3,,,,", { reason: "fieldCount", values: { fields: 22, columns: 23 } }],
    ["an unknown kind", "boat,r9,x,,,,5.2,5.5,,,,,,,,,,2,,,,,", { reason: "unknownKind", values: { kind: "\"boat\"" } }],
    ["a locale's decimal comma", "reel,r9,x,,,,\"5,2\",5.5,,,,,,,,,,2,,,,,", { reason: "ratioNotANumber" }],
    ["a time of no calendar", "cast,k9,,r1,2026-13-01T08:00:00,14,,,,,,61,m,,129,,,2,,,,,", { reason: "timeNotIso" }],
    ["an unknown unit", "spot,s9,x,,,,,,,,,64,in,,,,,2,,,,,", { reason: "unknownUnit" }],
    ["wraps without a spacing", "spot,s9,x,,,,,,,,,16,wraps,,,,,2,,,,,", { reason: "wrapsWithoutSpacing" }],
    ["a reel without a name", "reel,r9,,,,,5.2,5.5,,,,,,,,,,2,,,,,", { reason: "noName" }],
    ["a retired mark not 1", "reel,r9,x,,,,5.2,5.5,,,,,,,,,yes,2,,,,,", { reason: "unknownRetired" }],
    ["a later format", "reel,r9,x,,,,5.2,5.5,,,,,,,,,,4,,,,,", { reason: "newerFormat", values: { format: "\"4\"" } }],
    ["a ratio beyond its range", "reel,r9,x,,,,101,5.5,,,,,,,,,,2,,,,,",
     { reason: "outOfRange", values: { column: "ratio", low: 0, high: 100 } }],
    ["a number of 400 digits", `reel,r9,x,,,,1.${"0".repeat(398)},5.5,,,,,,,,,,2,,,,,`,
     { reason: "outOfRange", values: { column: "ratio", low: 0, high: 100 } }],
    ["a name too long", `reel,r9,${"x".repeat(201)},,,,5.2,5.5,,,,,,,,,,2,,,,,`,
     { reason: "tooLong", values: { column: "name", limit: 200 } }],
    ["a cast dated 9999", "cast,k9,,r1,9999-05-01T08:00:00Z,14,,,,,,61,m,,129,,,2,,,,,", { reason: "timeAhead" }],
    ["a cast dated 9999 in local time", "cast,k9,,r1,9999-05-01 08:00,14,,,,,,61,m,,129,,,2,,,,,", { reason: "timeAhead" }],
    ["a cast dated 1899", "cast,k9,,r1,1899-12-31T23:59:59.999Z,14,,,,,,61,m,,129,,,2,,,,,", { reason: "timeAhead" }],
    ["a NUL in a name", "spot,s9,x\0y,,,,,,,,,64,m,,,,,2,,,,,", { reason: "nulByte" }],
    ["a rod without its unit", "reel,r9,x,,,,5.2,5.5,,,,,,,,,,3,4.2,,,,", { reason: "rodWithoutUnit" }],
    ["a rod in yards", "reel,r9,x,,,,5.2,5.5,,,,,,,,,,3,4.2,yd,,,", { reason: "unknownUnit" }],
    ["a rod with a decimal comma", "reel,r9,x,,,,5.2,5.5,,,,,,,,,,3,\"4,2\",m,,,", { reason: "rodNotANumber" }],
    ["a retrieve without its unit", "reel,r9,x,,,,5.2,,,,,,,,,,,3,,,,78,", { reason: "retrieveWithoutUnit" }],
    ["a reel with neither diameter nor retrieve", "reel,r9,x,,,,5.2,,,,,,,,,,,3,,,,,", { reason: "diameterNotANumber" }],
    ["a cast measured by eye", "calibration,c9,,r1,2026-05-01T07:30:00Z,12,,,,,,60,m,,,,,3,,,eye,,",
     { reason: "unknownMethod" }],
  ];
  for (const [name, row, reason] of cases) {
    const text = [...good, row, good[good.length - 1].replace("k1", "k2")].join("\r\n");
    const { data, refused } = parseKitCsv(text);
    assert.equal(refused.length, 1, name);
    assert.equal(refused[0].line, 10, name);
    assert.deepEqual(refused[0], { line: 10, ...reason }, name);
    assert.equal(data.casts.length, 2, `${name}: the row after it is read`);
    for (const rowsPerStep of [1, 2, 3]) {
      const inSteps = await parseKitCsvInSteps(text, new Set(), 0, rowsPerStep);
      assert.deepEqual([inSteps.data, inSteps.refused], [data, refused], `${name}, ${rowsPerStep} rows a step`);
    }
  }
  assert.deepEqual(parseKitCsv("name,turns\r\nx,1\r\n").refused, [{ line: 1, reason: "notKitFile" }]);
  // A quote left open takes the rest of the file into its field: the line where it opens is named.
  assert.deepEqual(parseKitCsv([...good, "reel,r9,\"x\"y,,,,5.2,5.5,,,,,,,,", good[1]].join("\r\n")).refused,
                   [{ line: 10, reason: "badQuotes" }]);
});

test("a line that is not UTF-8 is refused by its line, the others read", () => {
  const lines = kitDataToCsv(sample()).split("\r\n");
  /** @param {string} text */
  const bytes = (text) => [...Buffer.from(text, "utf8")];
  // Line 6 is the second calibration; a stray continuation byte and a cut sequence break it.
  lines[5] = lines[5].replace("c2", "c\u0001");
  const file = Uint8Array.from(lines.flatMap((line, index) => [...bytes(line).map((byte) => (byte === 1 ? 0x80 : byte)),
    ...(index < lines.length - 1 ? [0x0d, 0x0a] : [])]));
  const { text, badLines } = decodeKitFile(file);
  assert.deepEqual([...badLines], [6]);
  const { data, refused } = parseKitCsv(text, badLines);
  assert.deepEqual(refused, [{ line: 6, reason: "badUtf8" }]);
  assert.deepEqual(data.calibrations.map((cast) => cast.id), ["c1"]);
  assert.equal(data.casts.length, 1, "the line after it is read");
  assert.deepEqual(decodeKitFile(Buffer.from("a,ñ\n")).badLines, new Set());
});

test("an import adds what is new, counts what the device has, and adds nothing from a file with a refused line", async () => {
  const file = kitDataToCsv(sample());
  const all = recordCount(sample());
  const onlyFirstReel = { ...emptyKitData(), reels: [sample().reels[0]] };
  const changedReel = { ...emptyKitData(), reels: [{ ...sample().reels[0], ratio: "6.2" }] };
  const orphan = { ...emptyKitData(), casts: [{ ...sample().casts[0], reel: "gone" }] };
  const twice = kitDataToCsv({ ...sample(), spots: [...sample().spots, ...sample().spots] });
  // An id is a record's within its kind: a spot may share a reel's.
  const sharedId = kitDataToCsv({ ...sample(), spots: sample().spots.map((spot) => ({ ...spot, id: "r1" })) });
  // [name, file, stored, added, already had, refused lines]
  /** @type {[string, string, KitData, number, number, number[]][]} */
  const cases = [
    ["into an empty device", file, emptyKitData(), all, 0, []],
    ["the same file again", file, sample(), 0, all, []],
    ["beside one reel it has", file, onlyFirstReel, all - 1, 1, []],
    ["over a reel changed since", file, changedReel, 0, 0, [2]],
    ["a cast whose reel is nowhere, taken as it is", kitDataToCsv(orphan), emptyKitData(), 1, 0, []],
    ["the same row twice in the file", twice, emptyKitData(), 0, 0, [9]],
    ["a reel's id on a spot", sharedId, emptyKitData(), all, 0, []],
  ];
  for (const [name, text, stored, added, alreadyHad, refusedLines] of cases) {
    const plan = planImport(text, stored);
    assert.deepEqual([recordCount(plan.toAdd), plan.alreadyHad, plan.refused.map((refused) => refused.line)],
                     [added, alreadyHad, refusedLines], name);
    // As the page plans: a record a step.
    assert.deepEqual(await planParsedImportInSteps(parseKitCsv(text), stored, 0, 1), plan, `${name}, in steps`);
  }
});

test("a time a spreadsheet wrote with less precision is the stored one; a time beyond it, or another field, is not", () => {
  const stored = "2026-05-01T08:00:41.268Z";
  /** @type {(time: string, turns?: string) => KitData} */
  const withCast = (time, turns = "14") => ({ ...sample(), casts: [{ ...sample().casts[0], time, turns }] });
  // [the file's time, its turns, already here]
  /** @type {[string, string, boolean][]} */
  const cases = [
    ["2026-05-01T08:00:41.268Z", "14", true],
    ["2026-05-01T08:00:41.000Z", "14", true],
    ["2026-05-01T08:00:42.000Z", "14", true],
    ["2026-05-01T08:00:41.300Z", "14", true],
    ["2026-05-01T08:00:41.270Z", "14", true],
    ["2026-05-01T08:00:00.000Z", "14", true],
    ["2026-05-01T08:01:00.000Z", "14", true],
    ["2026-05-01T08:00:43.000Z", "14", false],
    ["2026-05-01T08:00:41.269Z", "14", false],
    ["2026-05-01T08:00:41.400Z", "14", false],
    ["2026-05-01T08:02:00.000Z", "14", false],
    ["2026-05-01T08:00:41.000Z", "15", false],
  ];
  for (const [time, turns, already] of cases) {
    const plan = planImport(kitDataToCsv(withCast(time, turns)), withCast(stored));
    assert.deepEqual([plan.alreadyHad, plan.refused.length], already ? [recordCount(sample()), 0] : [recordCount(sample()) - 1, 1],
                     `${time}, ${turns} turns`);
  }
  // The device's own time is the precise one: a file more precise than it is another record.
  assert.equal(planImport(kitDataToCsv(withCast(stored)), withCast("2026-05-01T08:00:41.000Z")).refused.length, 1);
});

let databases = 0;
// A database as the kit's first schema made it.
/** @param {string} name */
const firstSchema = (name) => openDB(name, 1, {
  upgrade(database) {
    for (const kind of ["reels", "calibrations", "spots", "casts"])
      database.createObjectStore(kind, { keyPath: "id" });
  },
});
/** @type {StoreOpening} */
const freshStore = (report) => openKitStore(report, `test-${++databases}`);
// The device's store, and the one in memory for a visit without IndexedDB: the same behaviour.
/** @type {[string, StoreOpening][]} */
const kindsOfStore = [["on the device", freshStore], ["for this visit only", memoryKitStore]];

test("the store keeps what it is given, and a batch is all or nothing", async () => {
  for (const [where, open] of kindsOfStore)
    await keepsWhatItIsGiven(where, open);
});
/**
 * @param {string} where
 * @param {StoreOpening} open
 */
async function keepsWhatItIsGiven(where, open) {
  /** @type {unknown[]} */
  const failures = [];
  const store = await open((error) => failures.push(error));
  await store.addAll(sample());
  assert.deepEqual(await store.readAll(), sortedById(sample()));
  const more = { ...emptyKitData(), spots: [{ ...sample().spots[0], id: "s2" }], reels: [sample().reels[0]] };
  await assert.rejects(store.addAll(more));
  assert.equal(failures.length, 1, "the failed write reached the report");
  assert.equal(writeFailureText(failures[0]), "recordExists", "an id the device has: said in the page's words");
  assert.deepEqual(await store.readAll(), sortedById(sample()), "the batch's new spot was not kept");
  await store.removeAll("casts", ["k1"]);
  await store.remove("reels", "r2");
  assert.deepEqual((await store.readAll()).casts, []);
  assert.deepEqual((await store.readAll()).reels.map((reel) => reel.id), ["r1"]);
  await assert.rejects(store.put("reels", { name: "no id" }), () => true, where);
  assert.equal(failures.length, 2, where);
  // A change that needs a record gone elsewhere writes nothing of itself.
  await assert.rejects(store.change({ put: { spots: [{ ...sample().spots[0], id: "s3" }] }, requires: { reels: ["r2"] } }),
                       RecordGoneElsewhere, where);
  assert.deepEqual((await store.readAll()).spots.map((spot) => spot.id), ["s1"], where);
  store.close();
}

test("an older page holding the database open: the opening gives up, for a kit of this visit only", { timeout: 10000 }, async () => {
  const name = `test-${++databases}`;
  const older = await firstSchema(name);
  await assert.rejects(openKitStore(() => {}, name), StoreHeldByOlderPage);
  older.close();
});

test("the store opens at its schema version and keeps its data across openings", async () => {
  const name = `test-${++databases}`;
  const first = await openKitStore(() => {}, name);
  await first.put("reels", sample().reels[0]);
  first.close();
  const again = await openKitStore(() => {}, name);
  assert.deepEqual((await again.readAll()).reels, [sample().reels[0]]);
  again.close();
  const versions = await indexedDB.databases();
  assert.equal(versions.find((database) => database.name === name)?.version, schemaVersion);
});

test("a newer page opening the data is not kept waiting, and this page's writes then say why and keep nothing", async () => {
  const name = `test-${++databases}`;
  /** @type {unknown[]} */
  const failures = [];
  const older = await openKitStore((error) => failures.push(error), name);
  await older.put("reels", sample().reels[0]);
  const newer = await new Promise((opened, failed) => {
    openDB(name, schemaVersion + 1, {
      blocked() {
        failed(new Error("the newer page was kept waiting for this one"));
        older.close();
      },
    }).then(opened, failed);
  });
  await assert.rejects(older.put("reels", sample().reels[1]), StoreClosedForNewerPage);
  assert.ok(failures[0] instanceof StoreClosedForNewerPage, "the refused write reached the report");
  assert.deepEqual(await newer.getAll("reels"), [sample().reels[0]]);
  newer.close();
});

test("a failed write is told by its kind, in a text of the kit's own", async () => {
  const { default: texts } = await import("../../../lang/kit_texts.json", { with: { type: "json" } });
  // [failure, the kit's text]
  /** @type {[unknown, ReturnType<typeof writeFailureText>][]} */
  const cases = [
    [new DOMException("The quota has been exceeded.", "QuotaExceededError"), "storageFull"],
    [new DOMException("Key already exists in the object store.", "ConstraintError"), "recordExists"],
    [new StoreClosedForNewerPage(), "closedForNewer"],
    [new TypeError("odd"), "writeFailed"],
    ["a thrown text", "writeFailed"],
  ];
  for (const [failure, key] of cases) {
    assert.equal(writeFailureText(failure), key, String(failure));
    assert.ok(texts[key].every((text) => text.trim() !== "" && !text.includes("{")), key);
  }
});

test("settings read back as stored, and what is unreadable or unknown keeps its default", () => {
  /** @type {import("../src/kit/kit_settings.js").KitSettings} */
  const stored = { reel: "r1", unit: "yd", spacing: "2.5", spacingUnit: "m" };
  // [what local storage holds, the settings read]
  /** @type {[string | null, import("../src/kit/kit_settings.js").KitSettings][]} */
  const cases = [
    [null, defaultSettings()],
    [JSON.stringify(stored), stored],
    ["{not json", defaultSettings()],
    ["[1, 2]", defaultSettings()],
    ["null", defaultSettings()],
    [JSON.stringify({ ...stored, unit: "furlong", spacingUnit: "yd" }), { ...stored, unit: "m", spacingUnit: "ft" }],
    [JSON.stringify({ ...stored, spacing: "0" }), { ...stored, spacing: "12" }],
    [JSON.stringify({ ...stored, spacing: "-2" }), { ...stored, spacing: "12" }],
    [JSON.stringify({ ...stored, spacing: 3, reel: 7 }), { ...stored, spacing: "12", reel: "" }],
  ];
  for (const [held, expected] of cases)
    assert.deepEqual(settingsFrom(held), expected, String(held));
});

test("persistent storage is asked for once and taken as the browser answers", async () => {
  // [name, persisted already, the browser's answer, expected, asked]
  /** @type {[string, boolean, boolean, boolean, number][]} */
  const cases = [
    ["already persisted", true, false, true, 0],
    ["granted", false, true, true, 1],
    ["refused", false, false, false, 1],
  ];
  for (const [name, persisted, answer, expected, asks] of cases) {
    let asked = 0;
    // Only what the kit asks of the browser's storage manager.
    const storage = /** @type {StorageManager} */ (/** @type {unknown} */ (
      { persisted: async () => persisted, persist: async () => { ++asked; return answer; } }));
    assert.equal(await askForPersistentStorage(storage), expected, name);
    assert.equal(asked, asks, name);
  }
  assert.equal(await askForPersistentStorage(undefined), false);
});

/**
 * @param {KitData} data
 * @returns {KitData}
 */
function sortedById(data) {
  return /** @type {KitData} */ (Object.fromEntries(Object.entries(data).map(
    ([kind, records]) => [kind, [...records].sort((a, b) => a.id.localeCompare(b.id))])));
}

test("every kit text is there in the seven languages, with the same placeholders", async () => {
  const { default: texts } = await import("../../../lang/kit_texts.json", { with: { type: "json" } });
  /** @param {string} text */
  const placeholders = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((match) => match[1]).sort().join();
  // Each text by its key: one per language, or a list of them.
  const entries = /** @type {[string, (string | string[])[]][]} */ (/** @type {unknown} */ (
    Object.entries(texts).filter(([key]) => !["_order", "problems", "refusals"].includes(key))
      .concat(Object.entries(texts.problems), Object.entries(texts.refusals))));
  assert.ok(entries.length > 40);
  for (const [key, translations] of entries) {
    assert.equal(translations.length, texts._order.length, key);
    for (const translation of translations) {
      const shown = Array.isArray(translation) ? translation : [translation];
      assert.ok(shown.every((text) => text.trim() !== ""), `${key}: an empty text`);
      if (!Array.isArray(translation))
        assert.equal(placeholders(translation), placeholders(/** @type {string} */ (translations[1])), `${key}: ${translation}`);
    }
  }
});

test("a database of the first schema is brought up to date in its upgrade, its records kept", async () => {
  const name = `test-${++databases}`;
  const first = await firstSchema(name);
  const { retired, ...firstReel } = sample().reels[0];
  const { stickSpacing, ...firstCast } = sample().casts[0];
  await first.put("reels", firstReel);
  await first.put("casts", firstCast);
  await first.put("casts", { ...firstCast, id: "k2", time: "2026-05-01T10:30:00+02:00" });
  first.close();
  const store = await openKitStore(() => {}, name);
  const data = await store.readAll();
  assert.deepEqual([data.reels, data.casts], [[{ ...firstReel, retired: "" }], [{ ...firstCast, stickSpacing: "" },
    { ...firstCast, id: "k2", time: "2026-05-01T08:30:00.000Z", stickSpacing: "" }]]);
  assert.deepEqual((await store.castPage(5)).casts.map((cast) => cast.id), ["k2", "k1"], "the log reads by time");
  assert.ok(retired !== undefined && stickSpacing !== undefined);
  store.close();
});

/**
 * A database as the kit's schema 3 or 4 made it: a record a cast, indexed on time.
 * @param {string} name
 * @param {number} version
 */
const castIndexedSchema = (name, version) => openDB(name, version, {
  upgrade(database, _, __, transaction) {
    for (const kind of ["reels", "calibrations", "spots", "casts"])
      database.createObjectStore(kind, { keyPath: "id" });
    transaction.objectStore("casts").createIndex("byTime", ["time", "id"]);
  },
});

test("a database of schema 3 is brought up to date in its upgrade: reels without a rod, casts measured unsaid", async () => {
  const name = `test-${++databases}`;
  const third = await castIndexedSchema(name, 3);
  const { rod, rodUnit, retrieve, retrieveUnit, ...thirdReel } = sample().reels[0];
  const { method, ...thirdCalibration } = sample().calibrations[0];
  await third.put("reels", thirdReel);
  await third.put("calibrations", thirdCalibration);
  third.close();
  const store = await openKitStore(() => {}, name);
  const data = await store.readAll();
  assert.deepEqual([data.reels, data.calibrations],
                   [[{ ...thirdReel, rod: "", rodUnit: "", retrieve: "", retrieveUnit: "" }], [{ ...thirdCalibration, method: "" }]]);
  assert.ok([rod, rodUnit, retrieve, retrieveUnit, method].every((field) => field !== undefined));
  // What the upgrade made reads back through the file whole.
  assert.deepEqual(parseKitCsv(kitDataToCsv(data)).data, data);
  store.close();
});

test("a database of schema 4 has its casts moved into blocks in its upgrade, every one as it was, and its old store gone", async () => {
  const name = `test-${++databases}`;
  const fourth = await castIndexedSchema(name, 4);
  // More than two blocks' worth, times out of the ids' order, some equal.
  const casts = Array.from({ length: 600 }, (_, index) => ({ ...sample().casts[0], id: `k${index}`, turns: String(index),
    time: new Date(Date.UTC(2026, 4, 1, 8, (index * 7) % 300)).toISOString() }));
  await Promise.all([...casts.map((cast) => fourth.put("casts", cast)), fourth.put("reels", sample().reels[0])]);
  const before = kitDataToCsv({ ...emptyKitData(), reels: [sample().reels[0]], casts: await fourth.getAll("casts") });
  fourth.close();
  const store = await openKitStore(() => {}, name);
  const data = await store.readAll();
  assert.equal(kitDataToCsv(data), before, "the same export, byte for byte");
  assert.equal(await store.castCount(), 600);
  const newest = [...casts].sort((a, b) => (a.time === b.time ? b.id.localeCompare(a.id) : b.time.localeCompare(a.time)));
  assert.deepEqual((await store.castPage(3)).casts, newest.slice(0, 3));
  store.close();
  const upgraded = await openDB(name);
  assert.deepEqual([...upgraded.objectStoreNames].sort(), ["calibrations", "castBlocks", "reels", "spots"]);
  const blocks = await upgraded.getAll("castBlocks");
  assert.deepEqual(blocks.map((block) => block.casts.length), [200, 200, 200], "in blocks, none of a cast each");
  upgraded.close();
});

test("the casts log reads a page at a time, newest first, with none left out or twice where times are equal", async () => {
  // A log that ends with a page's end says so on that page: no press of More shows nothing.
  for (const [where, open] of kindsOfStore) {
    for (const count of [120, 100])
      await readsByPages(`${where}, ${count} casts`, await open(() => {}), count);
  }
});
/**
 * @param {string} where
 * @param {KitStore} store
 * @param {number} count
 */
async function readsByPages(where, store, count) {
  const casts = Array.from({ length: count }, (_, index) => ({ ...sample().casts[0], id: `k${String(index).padStart(3, "0")}`,
    time: new Date(Date.UTC(2026, 4, 1, 8, Math.floor(index / 3))).toISOString() }));
  await store.addAll({ ...emptyKitData(), casts });
  const newestFirst = [...casts].sort((a, b) => (a.time === b.time ? b.id.localeCompare(a.id) : b.time.localeCompare(a.time)));
  const read = [];
  let pages = 1;
  let page = await store.castPage(50);
  for (;;) {
    read.push(...page.casts.map((cast) => cast.id));
    if (!page.next)
      break;
    page = await store.castPage(50, page.next);
    ++pages;
  }
  assert.deepEqual(read, newestFirst.map((cast) => cast.id), where);
  assert.equal(pages, Math.ceil(count / 50), where);
  assert.equal(await store.castCount(), count, where);
  if (count === 120)
    assert.deepEqual((await store.castsSince(casts[117].time)).map((cast) => cast.id), ["k117", "k118", "k119"], where);
  store.close();
}

test("an import in steps adds every record and tells its progress; a failed step takes out what the others added", async () => {
  /** @type {unknown[]} */
  const failures = [];
  const store = await freshStore((error) => failures.push(error));
  const many = { ...emptyKitData(), casts: Array.from({ length: 4500 }, (_, index) => ({ ...sample().casts[0], id: `k${index}` })) };
  /** @type {[number, number][]} */
  const progress = [];
  // Steps of no time at all: a look at the clock each 64 records ends one.
  await store.addInSteps(many, (done, all) => progress.push([done, all]), 0);
  assert.equal(progress.length, Math.ceil(4500 / 64), "a step a look at the clock");
  assert.ok(progress.every(([done], index) => index === 0 || done > progress[index - 1][0]), "the count only rises");
  assert.deepEqual(progress.at(-1), [4500, 4500]);
  assert.equal(await store.castCount(), 4500);
  // The clashing cast comes last, after many steps have been added: a cast of
  // the device's, and one of its ids at another time, in a block of its own.
  const clashes = [many.casts[0], { ...many.casts[0], time: "2027-01-01T00:00:00.000Z" }];
  for (const [at, clash] of clashes.entries()) {
    const clashing = { ...emptyKitData(), spots: Array.from({ length: 4100 }, (_, index) => ({ ...sample().spots[0], id: `s${index}` })),
                       casts: [...many.casts.slice(0, 100).map((cast) => ({ ...cast, id: `new-${cast.id}` })), clash] };
    /** @type {number[]} */
    const added = [];
    await assert.rejects(store.addInSteps(clashing, (done) => added.push(done), 0));
    assert.ok((added.at(-1) ?? 0) >= 4000, "the steps before the clash were added first");
    assert.deepEqual(failures.map(writeFailureText), Array(at + 1).fill("recordExists"), clash.time);
    assert.deepEqual([(await store.readAll()).spots.length, await store.castCount()], [0, 4500], "nothing of the failed import");
  }
  store.close();
});

test("an import stopped between its steps, as a page closed, keeps whole steps, and the same file again completes it", async () => {
  const name = `test-${++databases}`;
  const first = await openKitStore(() => {}, name);
  // Times out of the ids' order, so that each step's run falls among the casts before it.
  const casts = Array.from({ length: 300 }, (_, index) => ({ ...sample().casts[0], id: `k${String(index).padStart(3, "0")}`,
    time: new Date(Date.UTC(2026, 4, 1, 8, (index * 37) % 300)).toISOString() }));
  const file = kitDataToCsv({ ...emptyKitData(), casts });
  // The page goes once its first step has committed: the steps under way end, no other starts.
  await assert.rejects(first.addInSteps(planImport(file, emptyKitData()).toAdd, () => first.close(), 0));
  const again = await openKitStore(() => {}, name);
  const kept = await again.castCount();
  assert.ok(kept > 0 && kept < 300 && kept % 64 === 0, `whole steps kept: ${kept}`);
  const parsed = parseKitCsv(file);
  const plan = planParsedImport(parsed, await again.readMatching(parsed.data));
  assert.deepEqual([plan.refused, plan.alreadyHad, recordCount(plan.toAdd)], [[], kept, 300 - kept]);
  await again.addInSteps(plan.toAdd, () => {}, 0);
  assert.equal(kitDataToCsv(await again.readAll()), file, "the device holds the file, each cast once");
  again.close();
});

test("products of stored decimals are exact", () => {
  assert.deepEqual([decimalTimes("12", "0.3048"), decimalTimes("0.5", "0.2"), decimalTimes("3", "1")],
                   ["3.6576", "0.1", "3"]);
});
