// The kit's data on the device, in IndexedDB through idb. The database
// carries a schema version; opening an older one runs each migration step
// from its version up. Every write that fails is handed to the page's report
// and rejects, never swallowed.
import { openDB, unwrap } from "idb";
import { byTime, changedBlocks, compareKeys, cutIntoBlocks, keyOfCast } from "./kit_cast_blocks.js";
import { emptyKitData, recordKinds } from "./kit_records.js";

/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_records.js").RecordKind} RecordKind */
/** @typedef {import("idb").IDBPDatabase} Database */
/** @typedef {import("./kit_records.js").Cast} Cast */
/** @typedef {import("./kit_cast_blocks.js").CastBlock} CastBlock */
/** @typedef {import("./kit_cast_blocks.js").CastKey} CastKey */
/** @typedef {import("idb").IDBPObjectStore<unknown, string[], string, "readwrite">} WritableStore */
/**
 * Records to put and ids to delete, by kind; and the records that must still
 * be there, not deleted nor retired, for the change to be made: what a
 * change edits or hangs on, so that a tab that has not yet seen a deletion
 * cannot bring the record back.
 * @typedef {object} Change
 * @property {Partial<Record<RecordKind, object[]>>} [put]
 * @property {Partial<Record<RecordKind, string[]>>} [remove]
 * @property {Partial<Record<RecordKind, string[]>>} [requires]
 */

export const databaseName = "brixo-kit";
const castsByTime = "byTime";
// The casts log's store holds blocks of casts (kit_cast_blocks.js), found by
// the ids of the casts they hold through a unique index: IndexedDB itself
// refuses a cast id kept twice, as it did with a record a cast.
const castBlocks = "castBlocks";
const blocksByCastId = "byCastId";
/** Most casts in a block: a page of the log reads one or two, an import writes few. */
export const castsPerBlock = 256;

/**
 * The store that holds a kind of record.
 * @param {RecordKind} kind
 */
const storeOf = (kind) => (kind === "casts" ? castBlocks : kind);

/**
 * Gives each record of a store a field it did not have, in the upgrade's own
 * transaction.
 * @param {import("idb").IDBPTransaction<unknown, string[], "versionchange">} transaction
 * @param {RecordKind} kind
 * @param {string} field
 */
async function addField(transaction, kind, field) {
  for (let cursor = await transaction.objectStore(kind).openCursor(); cursor; cursor = await cursor.continue()) {
    if (!(field in cursor.value))
      await cursor.update({ ...cursor.value, [field]: "" });
  }
}

// Step n brings a database at version n to version n + 1, in the upgrade's
// transaction, so that a step can move data as well as make stores.
/** @type {((database: Database, transaction: import("idb").IDBPTransaction<unknown, string[], "versionchange">) => Promise<void>)[]} */
const migrations = [
  async (database) => {
    for (const kind of recordKinds)
      database.createObjectStore(kind, { keyPath: "id" });
  },
  // A deleted reel is kept, retired; a kept cast carries the stick spacing of its day.
  async (_, transaction) => {
    await addField(transaction, "reels", "retired");
    await addField(transaction, "casts", "stickSpacing");
  },
  // The casts log is read a page at a time, newest first, through an index
  // on the time, whose order is the stored form's (UTC): times kept in
  // another zone are brought to it.
  async (_, transaction) => {
    const casts = transaction.objectStore("casts");
    for (let cursor = await casts.openCursor(); cursor; cursor = await cursor.continue()) {
      const time = new Date(cursor.value.time);
      if (!Number.isNaN(time.getTime()) && time.toISOString() !== cursor.value.time)
        await cursor.update({ ...cursor.value, time: time.toISOString() });
    }
    casts.createIndex(castsByTime, ["time", "id"]);
  },
  // A reel carries its rod's line and may carry its maker's retrieve; a
  // calibration cast, how it was measured.
  async (_, transaction) => {
    for (const field of ["rod", "rodUnit", "retrieve", "retrieveUnit"])
      await addField(transaction, "reels", field);
    await addField(transaction, "calibrations", "method");
  },
  // The casts log is kept in blocks of casts in the order of their time, the
  // old store of a record a cast moved into them and deleted.
  async (database, transaction) => {
    const casts = /** @type {Cast[]} */ (await transaction.objectStore("casts").index(castsByTime).getAll());
    const blocks = database.createObjectStore(castBlocks, { keyPath: "key" });
    blocks.createIndex(blocksByCastId, "ids", { unique: true, multiEntry: true });
    const written = casts.length > 0 ? cutIntoBlocks(casts, castsPerBlock) : [];
    await Promise.all(written.map((block) => transaction.objectStore(castBlocks).add(block)));
    database.deleteObjectStore("casts");
  },
];
export const schemaVersion = migrations.length;
// An import adds records for this long, in ms, in one transaction, then lets
// the page answer: a slow phone stays responsive, a fast one takes few steps.
const stepTime = 50;
// How many records are added between looks at the clock.
const recordsPerLook = 64;

/**
 * A page of the casts log, newest first, and where the next one starts.
 * @typedef {{ casts: import("./kit_records.js").Cast[], next: [string, string] | null }} CastPage
 */
/**
 * @typedef {object} KitStore
 * @property {() => Promise<KitData>} readAll  every record: for an export or an import
 * @property {() => Promise<KitData>} readGear  the reels, calibrations and spots, without the casts log
 * @property {(count: number, after?: [string, string] | null) => Promise<CastPage>} castPage
 *   up to count casts, newest first, from after a page's end
 * @property {(since: string) => Promise<import("./kit_records.js").Cast[]>} castsSince  the casts from a time on
 * @property {() => Promise<number>} castCount
 * @property {(records: KitData) => Promise<KitData>} readMatching
 *   the records the device holds with the ids of those given, by kind: what an import compares with
 * @property {(records: KitData, progress: (done: number, all: number) => void, stepMs?: number) => Promise<void>} addInSteps
 *   adds in steps of about stepMs each, giving the page its turn between them; what a failed step leaves is taken
 *   out, and a page closed in the middle leaves whole steps, which the same file imported again completes
 * @property {(kind: RecordKind, record: object) => Promise<void>} put
 * @property {(kind: RecordKind, id: string) => Promise<void>} remove
 * @property {(kind: RecordKind, ids: string[]) => Promise<void>} removeAll  one transaction: all or none
 * @property {(change: Change) => Promise<void>} change  one transaction over every store it names: all or none
 * @property {(records: KitData) => Promise<void>} addAll  one transaction: all or none
 * @property {() => void} close
 */

// Failures the angler has been told of already.
const reported = new WeakSet();

/**
 * Whether the store has told the angler of this failure already.
 * @param {unknown} error
 */
export const toldAlready = (error) => error instanceof Object && reported.has(error);

/**
 * Tells the angler of a failed write, once.
 * @param {(error: unknown) => void} reportWriteFailure
 * @param {unknown} error
 * @returns {unknown}  the failure, to be thrown on
 */
export function toldFailure(reportWriteFailure, error) {
  reportWriteFailure(error);
  if (error instanceof Object)
    reported.add(error);
  return error;
}

/** An older page in another tab holds the database open at its version. */
export class StoreHeldByOlderPage extends Error {
  constructor() {
    super("an older version of the page holds the kit's data open");
    this.name = "StoreHeldByOlderPage";
  }
}

/** A change needed a record that another tab has deleted since this one read it. */
export class RecordGoneElsewhere extends Error {
  constructor() {
    super("a record this change needs was deleted in another tab");
    this.name = "RecordGoneElsewhere";
  }
}

/** The store let go of the database for a newer page in another tab. */
export class StoreClosedForNewerPage extends Error {
  constructor() {
    super("a newer version of the page has the kit's data open");
    this.name = "StoreClosedForNewerPage";
  }
}

/**
 * A record's id, as IndexedDB refuses a record without one.
 * @param {object} record
 */
function keyOf(record) {
  const id = /** @type {{ id?: unknown }} */ (record).id;
  if (typeof id !== "string")
    throw new DOMException("The record has no id.", "DataError");
  return id;
}

/**
 * The range of the blocks that casts in the log's order fall in: from the
 * block at or below the first of them (or the first block of all) to the
 * last one's, or on to the end; null when there are no blocks.
 * @param {{ openKeyCursor: (query?: IDBKeyRange | null, direction?: IDBCursorDirection) =>
 *   Promise<{ key: IDBValidKey } | null> }} store
 * @param {{ time: string, id: string }[]} casts
 * @param {boolean} [toEnd]
 */
async function blocksFor(store, casts, toEnd = false) {
  if (casts.length === 0)
    return null;
  const floor = (await store.openKeyCursor(IDBKeyRange.upperBound(keyOfCast(casts[0])), "prev")) ??
    (await store.openKeyCursor());
  if (!floor)
    return null;
  const lowest = /** @type {CastKey} */ (floor.key);
  const last = keyOfCast(/** @type {{ time: string, id: string }} */ (casts.at(-1)));
  return toEnd ? IDBKeyRange.lowerBound(lowest)
    : compareKeys(lowest, last) <= 0 ? IDBKeyRange.bound(lowest, last) : IDBKeyRange.only(lowest);
}

/**
 * @param {(error: unknown) => void} reportWriteFailure  tells the angler that a write failed
 * @param {string} [name]
 * @param {number} [blockLimit]  most casts in a block of the log
 * @returns {Promise<KitStore>}
 */
export async function openKitStore(reportWriteFailure, name = databaseName, blockLimit = castsPerBlock) {
  let closedForNewer = false;
  // An older page that does not let go would keep this one waiting: the
  // opening gives up, and the database, once it opens after all, is closed.
  let gaveUp = false;
  /** @type {(error: Error) => void} */
  let giveUp = () => {};
  const held = new Promise((_, refused) => { giveUp = refused; });
  const opening = openDB(name, schemaVersion, {
    upgrade(opened, oldVersion, _, transaction) {
      // Each step's requests keep the transaction alive until the next step starts.
      const upgraded = /** @type {Database} */ (/** @type {unknown} */ (opened));
      const upgrade = /** @type {import("idb").IDBPTransaction<unknown, string[], "versionchange">} */ (
        /** @type {unknown} */ (transaction));
      /** @type {Promise<void> | null} */
      let steps = null;
      for (let version = oldVersion; version < schemaVersion; ++version)
        steps = steps ? steps.then(() => migrations[version](upgraded, upgrade)) : migrations[version](upgraded, upgrade);
      steps?.catch((error) => {
        console.warn("Brixo's kit could not bring its data up to date:", error);
        transaction.abort();
      });
    },
    // A newer page opening a later version waits until every connection to
    // this one is closed: this page lets go rather than leave it waiting, and
    // refuses any later write with a reason the angler can act on.
    blocking() {
      closedForNewer = true;
      database.close();
    },
    blocked() {
      gaveUp = true;
      giveUp(new StoreHeldByOlderPage());
    },
  });
  opening.then((late) => {
    if (gaveUp)
      late.close();
  }, () => {});
  const database = /** @type {Database} */ (await Promise.race([opening, held]));
  const opened = () => {
    if (closedForNewer)
      throw new StoreClosedForNewerPage();
    return database;
  };
  /**
   * @param {RecordKind[]} kinds
   * @param {(transaction: import("idb").IDBPTransaction<unknown, string[], "readwrite">) => Promise<unknown>[]} writes
   */
  async function write(kinds, writes) {
    try {
      const transaction = opened().transaction(kinds.map(storeOf), "readwrite");
      await Promise.all([...writes(transaction), transaction.done]);
    } catch (error) {
      throw toldFailure(reportWriteFailure, error);
    }
  }
  /**
   * Puts and removes casts in a transaction, reading the blocks they touch
   * first; a cast required that is not there refuses the whole transaction.
   * @param {import("idb").IDBPTransaction<unknown, string[], "readwrite">} transaction
   * @param {{ put?: Cast[], remove?: string[], requires?: string[] }} change
   * @param {boolean} adding  a cast whose id is kept already is refused, as add does
   */
  async function changeCasts(transaction, { put = [], remove = [], requires = [] }, adding) {
    try {
      const store = /** @type {WritableStore} */ (transaction.objectStore(castBlocks));
      const index = store.index(blocksByCastId);
      put.forEach(keyOf);
      // Put twice in one change, a cast is kept as last given.
      const byId = new Map(put.map((cast) => [cast.id, cast]));
      const casts = (adding ? [...put] : [...byId.values()]).sort(byTime);
      const gone = new Set(adding ? remove : [...remove, ...byId.keys()]);
      const sought = [...new Set([...requires, ...gone])];
      const [holders, range] = await Promise.all([Promise.all(sought.map((id) => index.getKey(id))), blocksFor(store, casts)]);
      /** @type {Map<string, CastBlock>} */
      const loaded = new Map((range ? /** @type {CastBlock[]} */ (await store.getAll(range)) : [])
        .map((block) => [JSON.stringify(block.key), block]));
      const missing = [...new Set(holders.filter((key) => key !== undefined).map((key) => JSON.stringify(key)))]
        .filter((key) => !loaded.has(key));
      for (const block of /** @type {CastBlock[]} */ (await Promise.all(missing.map((key) => store.get(JSON.parse(key))))))
        loaded.set(JSON.stringify(block.key), block);
      if (requires.length > 0) {
        const present = new Map([...loaded.values()].flatMap((block) => block.casts.map((cast) => [cast.id, cast])));
        if (requires.some((id) => !present.has(id) || /** @type {{ retired?: string }} */ (present.get(id)).retired === "1"))
          throw new RecordGoneElsewhere();
      }
      const since = performance.now();
      const blocks = [...loaded.values()].sort((a, b) => compareKeys(a.key, b.key));
      const { deleted, written: cut } = changedBlocks(blocks, casts, gone, blockLimit, adding);
      const written = casts.length === 0 ? await joinedToThoseBefore(store, deleted, cut) : cut;
      // Deleted first, so that no cast moved to another block is in two at once for the index.
      const writing = Promise.all([...deleted.map((key) => store.delete(key)), ...written.map((block) => store.put(block))]);
      return { written: writing, busy: performance.now() - since };
    } catch (error) {
      try {
        transaction.abort();
      } catch {
        // Aborted already, by the failure itself.
      }
      throw error;
    }
  }
  /**
   * The blocks a deletion leaves with few casts, each joined to the block
   * before it where both fit in one, so that deletions leave no crumbs of
   * the log to read one by one.
   * @param {WritableStore} store
   * @param {CastKey[]} deleted
   * @param {CastBlock[]} written  in key order, each at a key deleted
   */
  async function joinedToThoseBefore(store, deleted, written) {
    const few = Math.max(1, Math.floor(blockLimit / 4));
    /** @type {Map<string, CastBlock>} */
    const after = new Map(written.map((block) => [JSON.stringify(block.key), block]));
    const rewritten = new Set(deleted.map((key) => JSON.stringify(key)));
    for (const block of written.filter((candidate) => candidate.casts.length <= few)) {
      // The block before it once the change is made: one deleted or joined is passed over.
      let cursor = await store.openKeyCursor(IDBKeyRange.upperBound(block.key, true), "prev");
      while (cursor && rewritten.has(JSON.stringify(cursor.key)) && !after.has(JSON.stringify(cursor.key)))
        cursor = await cursor.continue();
      if (!cursor)
        continue;
      const key = JSON.stringify(cursor.key);
      const before = after.get(key) ?? /** @type {CastBlock} */ (await store.get(cursor.key));
      if (before.casts.length + block.casts.length > blockLimit)
        continue;
      const casts = [...before.casts, ...block.casts];
      after.set(key, { key: before.key, casts, ids: casts.map((cast) => cast.id) });
      after.delete(JSON.stringify(block.key));
    }
    return [...after.values()];
  }
  /**
   * A change of the casts alone, in a transaction of its own.
   * @param {{ put?: Cast[], remove?: string[] }} change
   */
  const castsChange = (change) => write(["casts"], (transaction) => [
    changeCasts(transaction, change, false).then(({ written }) => written)]);
  return {
    async readAll() {
      const data = emptyKitData();
      const transaction = opened().transaction(recordKinds.map(storeOf), "readonly");
      for (const kind of recordKinds)
        /** @type {object[]} */ (data[kind]) = await transaction.objectStore(storeOf(kind)).getAll();
      await transaction.done;
      // In the order of their ids, as they were kept a record a cast: an export is the same file.
      data.casts = /** @type {CastBlock[]} */ (/** @type {unknown} */ (data.casts)).flatMap((block) => block.casts)
        .sort((a, b) => (a.id < b.id ? -1 : 1));
      return data;
    },
    async readGear() {
      const data = emptyKitData();
      const transaction = opened().transaction(["reels", "calibrations", "spots"], "readonly");
      data.reels = await transaction.objectStore("reels").getAll();
      data.calibrations = await transaction.objectStore("calibrations").getAll();
      data.spots = await transaction.objectStore("spots").getAll();
      await transaction.done;
      return data;
    },
    // Newest first: the blocks from the newest down, read one at a time
    // until they give the page and one cast more, which says there are more.
    async castPage(count, after = null) {
      const store = opened().transaction(castBlocks, "readonly").store;
      /** @type {Cast[]} */
      const casts = [];
      const before = after ? IDBKeyRange.upperBound(after) : null;
      for (let cursor = await store.openCursor(before, "prev"); cursor; cursor = await cursor.continue()) {
        const inBlock = /** @type {CastBlock} */ (cursor.value).casts;
        for (let at = inBlock.length - 1; at >= 0 && casts.length <= count; --at) {
          if (!after || compareKeys(keyOfCast(inBlock[at]), after) < 0)
            casts.push(inBlock[at]);
        }
        if (casts.length > count)
          break;
      }
      const page = casts.slice(0, count);
      const last = page.at(-1);
      return { casts: page, next: last && casts.length > count ? keyOfCast(last) : null };
    },
    async castsSince(since) {
      const store = opened().transaction(castBlocks, "readonly").store;
      const range = await blocksFor(store, [{ time: since, id: "" }], true);
      const blocks = /** @type {CastBlock[]} */ (range ? await store.getAll(range) : []);
      return blocks.flatMap((block) => block.casts.filter((cast) => cast.time >= since));
    },
    castCount: () => opened().countFromIndex(castBlocks, blocksByCastId),
    async readMatching(records) {
      const data = emptyKitData();
      const transaction = opened().transaction(recordKinds.map(storeOf), "readonly");
      for (const kind of recordKinds.filter((gear) => gear !== "casts")) {
        const store = transaction.objectStore(kind);
        const keys = new Set(/** @type {string[]} */ (await store.getAllKeys()));
        const ids = new Set(records[kind].map((record) => record.id).filter((id) => keys.has(id)));
        // Most of the device's records named: one read of all beats one a record.
        /** @type {object[]} */ (data[kind]) = ids.size > keys.size / 4
          ? (await store.getAll()).filter((record) => ids.has(record.id))
          : await Promise.all([...ids].map((id) => store.get(id)));
      }
      const blocks = transaction.objectStore(castBlocks);
      const index = blocks.index(blocksByCastId);
      const ids = new Set(records.casts.map((cast) => cast.id));
      /** @type {CastBlock[]} */
      let read;
      if (ids.size > (await index.count()) / 4) {
        read = await blocks.getAll();
      } else {
        const holders = new Set((await Promise.all([...ids].map((id) => index.getKey(id))))
          .filter((key) => key !== undefined).map((key) => JSON.stringify(key)));
        read = await Promise.all([...holders].map((key) => blocks.get(JSON.parse(key))));
      }
      data.casts = read.flatMap((block) => block.casts.filter((cast) => ids.has(cast.id)));
      await transaction.done;
      return data;
    },
    async addInSteps(records, progress, stepMs = stepTime) {
      /** @type {RecordKind[]} */
      const gear = recordKinds.filter((kind) => kind !== "casts");
      /** @type {[RecordKind, object][]} */
      const all = gear.flatMap((kind) => records[kind].map((record) => /** @type {[RecordKind, object]} */ ([kind, record])));
      const casts = [...records.casts].sort(byTime);
      const count = all.length + casts.length;
      // The requests go to IndexedDB as they are, without a promise each: at
      // tens of thousands those are most of an import's time. Each step is a
      // transaction of its own, started while the ones before commit.
      const raw = unwrap(opened());
      /** @type {{ gear: [RecordKind, object][], casts: Cast[] }[]} */
      const committed = [];
      /** @type {Promise<void>[]} */
      const steps = [];
      /** @type {unknown} */
      let failure = null;
      let added = 0;
      /**
       * @param {IDBTransaction} transaction
       * @param {{ gear: [RecordKind, object][], casts: Cast[] }} step
       */
      const settled = (transaction, step) => new Promise((done) => {
        transaction.oncomplete = () => {
          committed.push(step);
          added += step.gear.length + step.casts.length;
          progress(added, count);
          done(undefined);
        };
        transaction.onabort = () => {
          failure ??= transaction.error ?? new DOMException("an import's step was aborted", "AbortError");
          done(undefined);
        };
      });
      for (let done = 0; done < all.length && failure === null;) {
        const start = done;
        const transaction = raw.transaction(gear, "readwrite");
        const stores = new Map(gear.map((kind) => [kind, transaction.objectStore(kind)]));
        const until = performance.now() + stepMs;
        do {
          const [kind, record] = all[done++];
          stores.get(kind)?.add(record);
        } while (done < all.length && (done % recordsPerLook !== 0 || performance.now() < until));
        steps.push(settled(transaction, { gear: all.slice(start, done), casts: [] }));
        await new Promise((turn) => setTimeout(turn, 0));
      }
      // The casts go in by runs of their time, each merged into the blocks it
      // falls in; a run is as long as took about stepMs the last time, the
      // first a few blocks' worth, which no phone takes long over.
      let size = stepMs > 0 ? 4 * blockLimit : recordsPerLook;
      for (let done = 0; done < casts.length && failure === null;) {
        const run = casts.slice(done, done + size);
        done += run.length;
        const transaction = opened().transaction([castBlocks], "readwrite");
        // Told by the step's end.
        transaction.done.catch(() => {});
        const step = settled(unwrap(transaction), { gear: [], casts: run });
        steps.push(step);
        // A failure aborts the step; one found before the writes is the one to tell.
        const busy = await changeCasts(transaction, { put: run }, true).then((merged) => {
          merged.written.catch(() => {});
          return merged.busy;
        }, (error) => {
          failure ??= error;
          return stepMs;
        });
        size = Math.max(recordsPerLook, Math.min(2 * size, Math.round(size * stepMs / Math.max(1, busy))));
        await new Promise((turn) => setTimeout(turn, 0));
      }
      await Promise.all(steps);
      if (failure === null)
        return;
      for (const step of committed) {
        await write(recordKinds, (transaction) => [
          ...step.gear.map(([kind, record]) => transaction.objectStore(kind).delete(/** @type {{ id: string }} */ (record).id)),
          changeCasts(transaction, { remove: step.casts.map((cast) => cast.id) }, false).then(({ written }) => written)])
          .catch(() => {});
      }
      throw toldFailure(reportWriteFailure, failure);
    },
    put: (kind, record) => (kind === "casts" ? castsChange({ put: [/** @type {Cast} */ (record)] })
      : write([kind], (transaction) => [transaction.objectStore(kind).put(record)])),
    remove: (kind, id) => (kind === "casts" ? castsChange({ remove: [id] })
      : write([kind], (transaction) => [transaction.objectStore(kind).delete(id)])),
    removeAll: (kind, ids) => (kind === "casts" ? castsChange({ remove: ids })
      : write([kind], (transaction) => ids.map((id) => transaction.objectStore(kind).delete(id)))),
    change: (change) => {
      const kinds = recordKinds.filter((kind) => change.put?.[kind]?.length || change.remove?.[kind]?.length ||
        change.requires?.[kind]?.length);
      const gear = kinds.filter((kind) => kind !== "casts");
      // The checks' reads are asked for first, so they see the data as it was before the writes.
      return kinds.length === 0 ? Promise.resolve() : write(kinds, (transaction) => [
        ...gear.flatMap((kind) => (change.requires?.[kind] ?? []).map((id) => transaction.objectStore(kind).get(id).then((found) => {
          if (!found || found.retired === "1") {
            transaction.abort();
            throw new RecordGoneElsewhere();
          }
        }))),
        ...gear.flatMap((kind) => [
          ...(change.put?.[kind] ?? []).map((record) => transaction.objectStore(kind).put(record)),
          ...(change.remove?.[kind] ?? []).map((id) => transaction.objectStore(kind).delete(id))]),
        ...(kinds.includes("casts") ? [changeCasts(transaction, { put: /** @type {Cast[]} */ (change.put?.casts ?? []),
          remove: change.remove?.casts, requires: change.requires?.casts }, false).then(({ written }) => written)] : [])]);
    },
    addAll: (records) => write(recordKinds, (transaction) => [
      ...recordKinds.filter((kind) => kind !== "casts").flatMap(
        (kind) => records[kind].map((record) => transaction.objectStore(kind).add(record))),
      changeCasts(transaction, { put: records.casts }, true).then(({ written }) => written)]),
    close: () => database.close(),
  };
}

/**
 * The kit's text that says why a write failed, by the failure's kind: the
 * browser's own message is in its language, not the page's.
 * @param {unknown} error
 * @returns {"closedForNewer" | "goneElsewhere" | "storageFull" | "recordExists" | "writeFailed"}
 */
export function writeFailureText(error) {
  if (error instanceof StoreClosedForNewerPage)
    return "closedForNewer";
  if (error instanceof RecordGoneElsewhere)
    return "goneElsewhere";
  const name = error instanceof Error || error instanceof DOMException ? error.name : "";
  return name === "QuotaExceededError" ? "storageFull" : name === "ConstraintError" ? "recordExists" : "writeFailed";
}

/**
 * Asks the browser to keep the kit's data when it runs short of space.
 * @param {StorageManager | undefined} storage
 * @returns {Promise<boolean>}  whether the data is kept for sure
 */
export async function askForPersistentStorage(storage) {
  if (!storage?.persist)
    return false;
  return (await storage.persisted()) || storage.persist();
}
