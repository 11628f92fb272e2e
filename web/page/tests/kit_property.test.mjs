// Random sequences of the kit's commands on its stored data, made in two
// tabs (two connections to one database), each acting on the data as it last
// read it: a change that needs a record the other tab deleted is refused, so
// no stale view brings a deletion back. After each sequence the store
// holds what the commands made, its export read into an empty device gives
// the same data, and the same file again adds nothing. The casts log is kept
// in blocks of three casts here, so that a few casts split them and the
// blocks' order and keys are checked as the log is read. Sequences fast-check
// once found and shrank are kept as rows and replayed first.
import "fake-indexeddb/auto";
import assert from "node:assert/strict";
import { test } from "node:test";
import fc from "fast-check";
import { openDB } from "idb";
import { compareKeys, keyOfCast } from "../src/kit/kit_cast_blocks.js";
import { kitDataToCsv, parseKitCsv } from "../src/kit/kit_csv.js";
import { planImport, planParsedImport, recordCount } from "../src/kit/kit_import.js";
import { decimalTimes, metresPerText } from "../src/kit/kit_numbers.js";
import { changed, editedReel, newReel, removal } from "../src/kit/kit_operations.js";
import { emptyKitData, recordKinds } from "../src/kit/kit_records.js";
import { RecordGoneElsewhere, openKitStore } from "../src/kit/kit_storage.js";

let databases = 0;
const blockLimit = 3;

// Within every field's range, as the kit's commands take them.
const plain = fc.tuple(fc.nat(99), fc.option(fc.nat(9999), { nil: undefined }))
  .map(([whole, fraction]) => (fraction === undefined ? String(whole) : `${whole}.${fraction}`));
const text = fc.fullUnicodeString({ maxLength: 12 }).filter((candidate) => !candidate.includes("\0"));
const name = text.filter((candidate) => candidate.trim() !== "");
const unit = fc.constantFrom(.../** @type {const} */ (["m", "yd", "ft", "wraps"]));
const tab = fc.constantFrom(.../** @type {const} */ ([0, 1]));
const pick = fc.nat(20);
// A few times often, so that casts of the same time are ordered by their ids.
const time = fc.oneof(fc.constantFrom("2026-05-01T08:00:00.000Z", "2026-05-01T09:00:00.000Z"),
                      fc.integer({ min: Date.UTC(2000, 0, 1), max: Date.now() }).map((ms) => new Date(ms).toISOString()));
const command = fc.oneof(
  fc.record({ do: fc.constant(/** @type {const} */ ("addReel")), tab, name, ratio: plain, diameter: plain,
              rod: fc.option(fc.tuple(plain, fc.constantFrom(.../** @type {const} */ (["m", "ft"]))), { nil: undefined }),
              retrieve: fc.option(fc.tuple(plain, fc.constantFrom(.../** @type {const} */ (["cm", "in"]))), { nil: undefined }) }),
  fc.record({ do: fc.constant(/** @type {const} */ ("editReel")), tab, pick, name, ratio: plain }),
  fc.record({ do: fc.constant(/** @type {const} */ ("remove")), tab, kind: fc.constantFrom(...recordKinds), pick }),
  fc.record({ do: fc.constant(/** @type {const} */ ("undo")), tab }),
  fc.record({ do: fc.constant(/** @type {const} */ ("calibrate")), tab, pick, time, turns: plain, length: plain, unit,
              method: fc.constantFrom(.../** @type {const} */ (["tape", "sticks", "paced"])) }),
  fc.record({ do: fc.constant(/** @type {const} */ ("keep")), tab, pick, time, turns: plain, design: plain, estimate: fc.option(plain, { nil: "" }),
              unit: fc.constantFrom(.../** @type {const} */ (["m", "yd", "ft"])) }),
  fc.record({ do: fc.constant(/** @type {const} */ ("spot")), tab, pick, name, length: plain, unit, notes: text }),
  fc.record({ do: fc.constant(/** @type {const} */ ("sticks")), tab, spacing: plain.filter((spacing) => Number(spacing) > 0),
              spacingUnit: fc.constantFrom(.../** @type {const} */ (["m", "ft"])) }),
  fc.record({ do: fc.constant(/** @type {const} */ ("importOwn")), tab }),
  // Several casts taken out in one transaction, as an import's failed steps are.
  fc.record({ do: fc.constant(/** @type {const} */ ("removeCasts")), tab, picks: fc.array(pick, { minLength: 2, maxLength: 6 }) }),
  // Casts from a file, merged into the blocks in one step.
  fc.record({ do: fc.constant(/** @type {const} */ ("importCasts")), tab, times: fc.array(time, { minLength: 1, maxLength: 8 }) }),
  fc.record({ do: fc.constant(/** @type {const} */ ("editSpot")), tab, pick, notes: text }),
  // A tab sees the other's changes only when it reads the data again.
  fc.record({ do: fc.constant(/** @type {const} */ ("refresh")), tab }),
);

/** @typedef {typeof command extends fc.Arbitrary<infer T> ? T : never} Command */
/** @typedef {import("../src/kit/kit_records.js").KitData} KitData */

/**
 * The nth of a list, counted round; undefined when it is empty.
 * @template T
 * @param {readonly T[]} list
 * @param {number} n
 */
const nth = (list, n) => (list.length === 0 ? undefined : list[n % list.length]);

/**
 * Runs the commands and checks what the store holds against what they made.
 * @param {Command[]} commands
 * @returns {Promise<void>}
 */
async function run(commands) {
  const database = `property-${++databases}`;
  /** @type {unknown[]} */
  const failures = [];
  const tabs = [await openKitStore((error) => failures.push(error), database, blockLimit),
    await openKitStore((error) => failures.push(error), database, blockLimit)];
  /** @type {{ spacing: string, spacingUnit: "m" | "ft" }[]} */
  const sticks = [{ spacing: "12", spacingUnit: "ft" }, { spacing: "12", spacingUnit: "ft" }];
  /** @type {(import("../src/kit/kit_storage.js").Change | null)[]} */
  const undo = [null, null];
  let made = emptyKitData();
  const views = [emptyKitData(), emptyKitData()];
  let ids = 0;
  try {
    for (const step of commands) {
      const store = tabs[step.tab];
      const data = views[step.tab];
      const spacing = () => decimalTimes(sticks[step.tab].spacing, metresPerText[sticks[step.tab].spacingUnit]);
      const reel = nth(data.reels.filter((candidate) => candidate.retired !== "1"), "pick" in step ? step.pick : 0);
      /** @type {import("../src/kit/kit_storage.js").Change | null} */
      let change = null;
      switch (step.do) {
      case "addReel":
        change = { put: { reels: [newReel({ name: step.name, ratio: step.ratio, diameter: step.diameter, fillGap: "",
                                             core: "", capacity: "", rod: step.rod?.[0] ?? "", rodUnit: step.rod?.[1] ?? "",
                                             retrieve: step.retrieve?.[0] ?? "", retrieveUnit: step.retrieve?.[1] ?? "" },
                                           `reel-${++ids}`)] } };
        break;
      case "editReel":
        if (reel)
          change = { put: { reels: [editedReel(reel, { ...reel, name: step.name, ratio: step.ratio })] },
                     requires: { reels: [reel.id] } };
        break;
      case "remove": {
        const record = nth(/** @type {readonly { id: string }[]} */ (data[step.kind]), step.pick);
        const edit = record && removal(step.kind, record);
        if (edit) {
          change = edit.change;
          undo[step.tab] = edit.undo;
        }
        break;
      }
      case "undo":
        change = undo[step.tab];
        undo[step.tab] = null;
        break;
      case "calibrate":
        if (reel)
          change = { put: { calibrations: [{ id: `calibration-${++ids}`, reel: reel.id, time: step.time,
            turns: step.turns, length: step.length, unit: step.unit,
            stickSpacing: step.unit === "wraps" || step.method === "sticks" ? spacing() : "", method: step.method }] },
            requires: { reels: [reel.id] } };
        break;
      case "keep":
        change = { put: { casts: [{ id: `cast-${++ids}`, time: step.time, reel: reel?.id ?? "", turns: step.turns,
          design: step.design, estimate: step.estimate, unit: step.unit, stickSpacing: spacing() }] } };
        break;
      case "spot":
        change = { put: { spots: [{ id: `spot-${++ids}`, name: step.name, length: step.length, unit: step.unit,
          stickSpacing: step.unit === "wraps" ? spacing() : "", reel: reel?.id ?? "", notes: step.notes }] } };
        break;
      case "editSpot": {
        const spot = nth(data.spots, step.pick);
        if (spot)
          change = { put: { spots: [{ ...spot, notes: step.notes }] }, requires: { spots: [spot.id] } };
        break;
      }
      case "refresh":
        views[step.tab] = await store.readAll();
        break;
      case "removeCasts": {
        const gone = step.picks.flatMap((at) => nth(data.casts, at)?.id ?? []);
        await store.removeAll("casts", gone);
        made = changed(made, { remove: { casts: gone } });
        views[step.tab] = await store.readAll();
        break;
      }
      case "importCasts": {
        const casts = step.times.map((at) => ({ id: `cast-${++ids}`, time: at, reel: "", turns: "1", design: "1", estimate: "",
                                                unit: /** @type {const} */ ("m"), stickSpacing: spacing() }));
        await store.addInSteps({ ...emptyKitData(), casts }, () => {}, 0);
        made = changed(made, { put: { casts } });
        views[step.tab] = await store.readAll();
        break;
      }
      case "sticks":
        sticks[step.tab] = { spacing: step.spacing, spacingUnit: step.spacingUnit };
        break;
      case "importOwn": {
        const plan = planImport(kitDataToCsv(data), data);
        assert.deepEqual([plan.refused, recordCount(plan.toAdd), plan.alreadyHad], [[], 0, recordCount(data)],
                         "the device's own file, imported again");
        break;
      }
      }
      if (change) {
        const expected = changed(made, change);
        // A change from a view that missed a deletion must be refused, and only then.
        if (expected === made)
          await assert.rejects(store.change(change), RecordGoneElsewhere);
        else
          await store.change(change);
        made = expected;
        views[step.tab] = await store.readAll();
      }
    }
    assert.deepEqual(failures.filter((failure) => !(failure instanceof RecordGoneElsewhere)), []);
    const held = await tabs[0].readAll();
    assert.deepEqual(byId(held), byId(made), "the store holds what the commands made");
    await readsTheLog(tabs[1], database, made.casts);
    await exportedAndRead(held);
  } finally {
    for (const store of tabs)
      store.close();
  }
}

/**
 * Export, an empty device, import: the same data; the same file again: nothing added.
 * @param {KitData} held
 */
async function exportedAndRead(held) {
  const file = kitDataToCsv(held);
  const fresh = await openKitStore(() => {}, `property-${++databases}`, blockLimit);
  try {
    const plan = planImport(file, emptyKitData());
    assert.deepEqual(plan.refused, [], "the file imports whole");
    // As the page imports: in steps, here of one look at the clock each.
    await fresh.addInSteps(plan.toAdd, () => {}, 0);
    const read = await fresh.readAll();
    assert.deepEqual(byId(read), byId(held), "export, clear, import: the same data");
    const again = planImport(file, read);
    assert.deepEqual([again.refused, recordCount(again.toAdd), again.alreadyHad], [[], 0, recordCount(held)],
                     "a second import adds nothing");
    const parsed = parseKitCsv(file);
    assert.deepEqual(planParsedImport(parsed, await fresh.readMatching(parsed.data)), again,
                     "the plan from the device's records of the file's ids alone");
  } finally {
    fresh.close();
  }
}

/**
 * The log read by pages, from a time on and counted gives the casts made, and
 * its blocks cut it in order.
 * @param {import("../src/kit/kit_storage.js").KitStore} store
 * @param {string} database
 * @param {import("../src/kit/kit_records.js").Cast[]} casts
 */
async function readsTheLog(store, database, casts) {
  const newestFirst = casts.toSorted((a, b) => -compareKeys(keyOfCast(a), keyOfCast(b)));
  const paged = [];
  for (let page = await store.castPage(2); ; page = await store.castPage(2, page.next)) {
    paged.push(...page.casts);
    if (!page.next)
      break;
  }
  assert.deepEqual(paged, newestFirst, "the log by pages of two");
  assert.equal(await store.castCount(), casts.length);
  const since = newestFirst[Math.floor(newestFirst.length / 2)]?.time ?? "2026-05-01T08:00:00.000Z";
  assert.deepEqual(await store.castsSince(since), newestFirst.filter((cast) => cast.time >= since).reverse(), "the casts since a time");
  const raw = await openDB(database);
  try {
    /** @type {import("../src/kit/kit_cast_blocks.js").CastBlock[]} */
    const blocks = await raw.getAll("castBlocks");
    const inOrder = blocks.flatMap((block) => block.casts);
    assert.deepEqual(inOrder, newestFirst.toReversed(), "the blocks hold the log in order, each cast once");
    blocks.forEach((block, at) => {
      assert.ok(block.casts.length > 0 && block.casts.length <= blockLimit, `a block of ${block.casts.length}`);
      assert.ok(compareKeys(block.key, keyOfCast(block.casts[0])) <= 0, "a block's key at or below its casts");
      assert.deepEqual(block.ids, block.casts.map((cast) => cast.id), "a block's ids are its casts'");
      assert.ok(at === 0 || compareKeys(keyOfCast(blocks[at - 1].casts.at(-1) ?? casts[0]), block.key) < 0, "blocks apart");
    });
  } finally {
    raw.close();
  }
}

/** @param {KitData} data */
function byId(data) {
  return Object.fromEntries(recordKinds.map((kind) => [kind, [...data[kind]].sort((a, b) => (a.id < b.id ? -1 : 1))]));
}

// Sequences once found failing, as fast-check shrank them: [what they showed, commands].
/** @type {[string, Command[]][]} */
const found = [
  ["a reel deleted under its spot: its export was refused whole", [
    { do: "addReel", tab: 0, name: "!", ratio: "0", diameter: "0", rod: undefined, retrieve: undefined },
    { do: "spot", tab: 0, pick: 0, name: "!", length: "0", unit: "m", notes: "" },
    { do: "remove", tab: 0, kind: "reels", pick: 0 }]],
  ["a reel deleted in one tab came back when the other, not yet told, saved it", [
    { do: "addReel", tab: 1, name: "!", ratio: "0", diameter: "0", rod: undefined, retrieve: undefined },
    { do: "refresh", tab: 0 },
    { do: "remove", tab: 1, kind: "reels", pick: 0 },
    { do: "editReel", tab: 0, pick: 0, name: "!", ratio: "0" }]],
];

/**
 * A cast kept at the given hour of a day.
 * @param {number} hour
 * @returns {Command}
 */
const keptAt = (hour) => ({ do: "keep", tab: 0, pick: 0, time: new Date(Date.UTC(2026, 4, 1, hour)).toISOString(), turns: "1",
                            design: "1", estimate: "", unit: "m" });
// Sequences at the edges of the blocks, which random ones seldom reach: [what they show, commands].
/** @type {[string, Command[]][]} */
const edges = [
  // Four casts make blocks of two; the second block's first cast, taken out and put back, is at its key.
  ["a cast put back at its block's key goes back into that block", [
    keptAt(1), keptAt(2), keptAt(3), keptAt(4), { do: "remove", tab: 0, kind: "casts", pick: 2 }, { do: "undo", tab: 0 }]],
  ["casts older than the first block's key go into it", [
    keptAt(5), keptAt(6), { do: "importCasts", tab: 1, times: ["2026-05-01T01:00:00.000Z", "2026-05-01T05:00:00.000Z"] }]],
  // Blocks of two; the first emptied, the second left with one, which has no block before it to join.
  ["a block emptied in the change is not joined to, its casts not brought back", [
    keptAt(1), keptAt(2), keptAt(3), keptAt(4), { do: "removeCasts", tab: 0, picks: [0, 1, 2] }]],
  ["a block emptied goes, and the one before holds what falls after it", [
    keptAt(1), keptAt(2), keptAt(3), keptAt(4), { do: "remove", tab: 0, kind: "casts", pick: 2 },
    { do: "remove", tab: 0, kind: "casts", pick: 2 }, keptAt(5)]],
];

test("sequences once found failing, and at the blocks' edges, still keep the data whole", async () => {
  for (const [shown, commands] of [...found, ...edges])
    await assert.doesNotReject(run(commands), shown);
});

test("any sequence of the kit's commands in two tabs keeps the data, and its export reads back whole", async () => {
  await fc.assert(fc.asyncProperty(fc.array(command, { maxLength: 25 }), run), { numRuns: 300 });
});
