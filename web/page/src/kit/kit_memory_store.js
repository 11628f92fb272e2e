// The kit's data for this visit only, in the page's memory, when the browser
// gives the page no IndexedDB (refused by its settings, or held by an older
// page in another tab): the kit works as it does on the device, each change
// whole or not at all, and says that its data goes with the page.
import { emptyKitData, recordKinds } from "./kit_records.js";
import { RecordGoneElsewhere, toldFailure } from "./kit_storage.js";

/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_records.js").RecordKind} RecordKind */
/** @typedef {import("./kit_records.js").Cast} Cast */
/** @typedef {import("./kit_storage.js").Change} Change */
/** @typedef {{ id: string, retired?: string }} StoredRecord */

/** @param {string} a @param {string} b */
const order = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
/** @param {Cast} a @param {Cast} b */
const newestFirst = (a, b) => order(b.time, a.time) || order(b.id, a.id);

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
 * @param {(error: unknown) => void} reportWriteFailure
 * @returns {import("./kit_storage.js").KitStore}
 */
export function memoryKitStore(reportWriteFailure) {
  /** @type {Record<RecordKind, Map<string, StoredRecord>>} */
  const stores = { reels: new Map(), calibrations: new Map(), spots: new Map(), casts: new Map() };
  /** @param {RecordKind} kind */
  const all = (kind) => [...stores[kind].values()].map((record) => ({ ...record }));
  const casts = () => /** @type {Cast[]} */ (/** @type {unknown} */ (all("casts"))).sort(newestFirst);
  /** @param {() => void} write */
  const written = (write) => {
    try {
      write();
      return Promise.resolve();
    } catch (error) {
      return Promise.reject(toldFailure(reportWriteFailure, error));
    }
  };
  /** @param {KitData} records */
  const addEvery = (records) => {
    for (const kind of recordKinds) {
      for (const record of /** @type {StoredRecord[]} */ (records[kind])) {
        if (stores[kind].has(keyOf(record)))
          throw new DOMException("Key already exists in the object store.", "ConstraintError");
      }
    }
    for (const kind of recordKinds) {
      for (const record of /** @type {StoredRecord[]} */ (records[kind]))
        stores[kind].set(record.id, { ...record });
    }
  };
  /** @param {boolean} withCasts */
  const read = (withCasts) => {
    const data = emptyKitData();
    for (const kind of recordKinds) {
      if (kind !== "casts" || withCasts)
        /** @type {StoredRecord[]} */ (data[kind]) = all(kind);
    }
    return Promise.resolve(data);
  };
  return {
    readAll: () => read(true),
    readGear: () => read(false),
    castPage(count, after = null) {
      const sorted = casts();
      const start = after ? sorted.findIndex((cast) => newestFirst({ ...cast, time: after[0], id: after[1] }, cast) < 0) : 0;
      const page = start < 0 ? [] : sorted.slice(start, start + count);
      const last = page.at(-1);
      return Promise.resolve({ casts: page, next: last && start + count < sorted.length ? [last.time, last.id] : null });
    },
    castsSince: (since) => Promise.resolve(casts().filter((cast) => cast.time >= since).reverse()),
    castCount: () => Promise.resolve(stores.casts.size),
    readMatching(records) {
      const data = emptyKitData();
      for (const kind of recordKinds) {
        /** @type {object[]} */ (data[kind]) = records[kind].flatMap((record) => {
          const had = stores[kind].get(record.id);
          return had ? [{ ...had }] : [];
        });
      }
      return Promise.resolve(data);
    },
    async addInSteps(records, progress) {
      await written(() => addEvery(records));
      const count = recordKinds.reduce((sum, kind) => sum + records[kind].length, 0);
      progress(count, count);
    },
    put: (kind, record) => written(() => {
      stores[kind].set(keyOf(record), { .../** @type {StoredRecord} */ (record) });
    }),
    remove: (kind, id) => written(() => { stores[kind].delete(id); }),
    removeAll: (kind, ids) => written(() => {
      for (const id of ids)
        stores[kind].delete(id);
    }),
    change: (change) => written(() => {
      for (const kind of recordKinds) {
        for (const id of change.requires?.[kind] ?? []) {
          const found = stores[kind].get(id);
          if (!found || found.retired === "1")
            throw new RecordGoneElsewhere();
        }
      }
      for (const kind of recordKinds)
        (change.put?.[kind] ?? []).forEach(keyOf);
      for (const kind of recordKinds) {
        for (const record of /** @type {StoredRecord[]} */ (change.put?.[kind] ?? []))
          stores[kind].set(record.id, { ...record });
        for (const id of change.remove?.[kind] ?? [])
          stores[kind].delete(id);
      }
    }),
    addAll: (records) => written(() => addEvery(records)),
    close: () => {},
  };
}
