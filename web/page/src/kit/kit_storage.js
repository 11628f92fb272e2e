// The kit's data on the device, in IndexedDB through idb. The database
// carries a schema version; opening an older one runs each migration step
// from its version up. Every write that fails is handed to the page's report
// and rejects, never swallowed.
import { openDB } from "idb";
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
// Records an import adds in one transaction: small enough that the page
// answers between steps on a slow phone.
const stepSize = 2000;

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
 * @property {(records: KitData, progress: (done: number, all: number) => void) => Promise<void>} addInSteps
 *   adds in steps of a few thousand, giving the page its turn between them; what a failed step leaves is taken out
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
    async castPage(count, after = null) {
      const index = opened().transaction("casts", "readonly").store.index(castsByTime);
      /** @type {import("./kit_records.js").Cast[]} */
      const casts = [];
      let cursor = await index.openCursor(after ? IDBKeyRange.upperBound(after, true) : null, "prev");
      for (; cursor && casts.length < count; cursor = await cursor.continue())
        casts.push(cursor.value);
      const last = casts.at(-1);
      return { casts, next: cursor && last ? [last.time, last.id] : null };
    },
    async castsSince(since) {
      return opened().transaction("casts", "readonly").store.index(castsByTime).getAll(IDBKeyRange.lowerBound([since]));
    },
    castCount: () => opened().count("casts"),
    async addInSteps(records, progress) {
      /** @type {[RecordKind, object][]} */
      const all = recordKinds.flatMap((kind) => records[kind].map((record) => /** @type {[RecordKind, object]} */ ([kind, record])));
      let done = 0;
      try {
        for (; done < all.length; done = Math.min(done + stepSize, all.length)) {
          const step = all.slice(done, done + stepSize);
          await write(recordKinds, (transaction) => step.map(([kind, record]) => transaction.objectStore(kind).add(record)));
          progress(Math.min(done + stepSize, all.length), all.length);
          await new Promise((turn) => setTimeout(turn, 0));
        }
      } catch (error) {
        for (let start = 0; start < done; start += stepSize) {
          const step = all.slice(start, Math.min(start + stepSize, done));
          await write(recordKinds, (transaction) => step.map(([kind, record]) =>
            transaction.objectStore(kind).delete(/** @type {{ id: string }} */ (record).id))).catch(() => {});
        }
        throw error;
      }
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
