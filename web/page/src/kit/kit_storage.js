// The kit's data on the device, in IndexedDB through idb. The database
// carries a schema version; opening an older one runs each migration step
// from its version up. Every write that fails is handed to the page's report
// and rejects, never swallowed.
import { openDB, unwrap } from "idb";
import { emptyKitData, recordKinds } from "./kit_records.js";

/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_records.js").RecordKind} RecordKind */
/** @typedef {import("idb").IDBPDatabase} Database */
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
 * @param {(error: unknown) => void} reportWriteFailure  tells the angler that a write failed
 * @param {string} [name]
 * @returns {Promise<KitStore>}
 */
export async function openKitStore(reportWriteFailure, name = databaseName) {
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
   * @param {(transaction: import("idb").IDBPTransaction<unknown, RecordKind[], "readwrite">) => Promise<unknown>[]} writes
   */
  async function write(kinds, writes) {
    try {
      const transaction = opened().transaction(kinds, "readwrite");
      await Promise.all([...writes(transaction), transaction.done]);
    } catch (error) {
      throw toldFailure(reportWriteFailure, error);
    }
  }
  return {
    async readAll() {
      const data = emptyKitData();
      const transaction = opened().transaction(recordKinds, "readonly");
      for (const kind of recordKinds)
        data[kind] = await transaction.objectStore(kind).getAll();
      await transaction.done;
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
    // Newest first, which a getAll cannot give: a key cursor finds the page's
    // ends, then one getAll reads it, a few requests rather than one a cast.
    async castPage(count, after = null) {
      const index = opened().transaction("casts", "readonly").store.index(castsByTime);
      const range = after ? IDBKeyRange.upperBound(after, true) : null;
      const newest = await index.openKeyCursor(range, "prev");
      if (!newest)
        return { casts: [], next: null };
      const top = newest.key;
      const oldest = count > 1 ? await newest.advance(count - 1) : newest;
      if (!oldest)
        return { casts: (await index.getAll(range)).reverse(), next: null };
      const bottom = oldest.key;
      const [casts, beyond] = await Promise.all([index.getAll(IDBKeyRange.bound(bottom, top)), oldest.continue()]);
      return { casts: casts.reverse(), next: beyond ? /** @type {[string, string]} */ (bottom) : null };
    },
    async castsSince(since) {
      return opened().transaction("casts", "readonly").store.index(castsByTime).getAll(IDBKeyRange.lowerBound([since]));
    },
    castCount: () => opened().count("casts"),
    async readMatching(records) {
      const data = emptyKitData();
      const transaction = opened().transaction(recordKinds, "readonly");
      for (const kind of recordKinds) {
        const store = transaction.objectStore(kind);
        const keys = new Set(/** @type {string[]} */ (await store.getAllKeys()));
        const ids = new Set(records[kind].map((record) => record.id).filter((id) => keys.has(id)));
        // Most of the device's records named: one read of all beats one a record.
        /** @type {object[]} */ (data[kind]) = ids.size > keys.size / 4
          ? (await store.getAll()).filter((record) => ids.has(record.id))
          : await Promise.all([...ids].map((id) => store.get(id)));
      }
      await transaction.done;
      return data;
    },
    async addInSteps(records, progress, stepMs = stepTime) {
      /** @type {[RecordKind, object][]} */
      const all = recordKinds.flatMap((kind) => records[kind].map((record) => /** @type {[RecordKind, object]} */ ([kind, record])));
      // The requests go to IndexedDB as they are, without a promise each: at
      // tens of thousands those are most of an import's time. Each step is a
      // transaction of its own, started while the ones before commit.
      const raw = unwrap(opened());
      /** @type {[number, number][]} */
      const committed = [];
      /** @type {Promise<void>[]} */
      const steps = [];
      /** @type {unknown} */
      let failure = null;
      let added = 0;
      for (let done = 0; done < all.length && failure === null;) {
        const start = done;
        const transaction = raw.transaction(recordKinds, "readwrite");
        const stores = new Map(recordKinds.map((kind) => [kind, transaction.objectStore(kind)]));
        const until = performance.now() + stepMs;
        do {
          const [kind, record] = all[done++];
          stores.get(kind)?.add(record);
        } while (done < all.length && (done % recordsPerLook !== 0 || performance.now() < until));
        const end = done;
        steps.push(new Promise((settled) => {
          transaction.oncomplete = () => {
            committed.push([start, end]);
            added += end - start;
            progress(added, all.length);
            settled();
          };
          transaction.onabort = () => {
            failure ??= transaction.error ?? new DOMException("an import's step was aborted", "AbortError");
            settled();
          };
        }));
        await new Promise((turn) => setTimeout(turn, 0));
      }
      await Promise.all(steps);
      if (failure === null)
        return;
      for (const [start, end] of committed) {
        const step = all.slice(start, end);
        await write(recordKinds, (transaction) => step.map(([kind, record]) =>
          transaction.objectStore(kind).delete(/** @type {{ id: string }} */ (record).id))).catch(() => {});
      }
      throw toldFailure(reportWriteFailure, failure);
    },
    put: (kind, record) => write([kind], (transaction) => [transaction.objectStore(kind).put(record)]),
    remove: (kind, id) => write([kind], (transaction) => [transaction.objectStore(kind).delete(id)]),
    removeAll: (kind, ids) => write([kind], (transaction) => ids.map((id) => transaction.objectStore(kind).delete(id))),
    change: (change) => {
      const kinds = recordKinds.filter((kind) => change.put?.[kind]?.length || change.remove?.[kind]?.length ||
        change.requires?.[kind]?.length);
      // The checks' reads are asked for first, so they see the data as it was before the writes.
      return kinds.length === 0 ? Promise.resolve() : write(kinds, (transaction) => kinds.flatMap((kind) => [
        ...(change.requires?.[kind] ?? []).map((id) => transaction.objectStore(kind).get(id).then((found) => {
          if (!found || found.retired === "1") {
            transaction.abort();
            throw new RecordGoneElsewhere();
          }
        })),
        ...(change.put?.[kind] ?? []).map((record) => transaction.objectStore(kind).put(record)),
        ...(change.remove?.[kind] ?? []).map((id) => transaction.objectStore(kind).delete(id))]));
    },
    addAll: (records) => write(recordKinds, (transaction) => recordKinds.flatMap(
      (kind) => records[kind].map((record) => transaction.objectStore(kind).add(record)))),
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
