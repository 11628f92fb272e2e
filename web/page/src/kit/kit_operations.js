// What each of the kit's commands changes in its records, worked out from the
// data as read, apart from the view: the change to write in one transaction
// and, for a deletion, the change that undoes it.
/** @typedef {import("./kit_records.js").KitData} KitData */
/** @typedef {import("./kit_records.js").RecordKind} RecordKind */
/** @typedef {import("./kit_records.js").Reel} Reel */
/** @typedef {import("./kit_storage.js").Change} Change */

/** @typedef {Omit<Reel, "id" | "retired">} ReelFields */

/**
 * A reel of its own, beside those there are.
 * @param {ReelFields} fields
 * @param {string} [id]
 * @returns {Reel}
 */
export const newReel = (fields, id = crypto.randomUUID()) => ({ id, ...fields, retired: "" });

/**
 * The reel with what was typed over it; its calibration casts stay its own
 * and the casts kept with it keep their figures.
 * @param {Reel} reel
 * @param {ReelFields} fields
 * @returns {Reel}
 */
export const editedReel = (reel, fields) => ({ ...reel, ...fields });

/**
 * Deleting a record, and what undoes it. A reel is retired rather than
 * deleted: its casts and spots keep its name and figures, and an export
 * holds every reel its records name.
 * @param {RecordKind} kind
 * @param {{ id: string }} record  as last read
 * @returns {{ change: Change, undo: Change }}
 */
export function removal(kind, record) {
  const undo = { put: { [kind]: [record] } };
  return kind === "reels" ? { change: { put: { reels: [{ .../** @type {Reel} */ (record), retired: "1" }] } }, undo }
    : { change: { remove: { [kind]: [record.id] } }, undo };
}

/**
 * The data with a change made, as the store makes it: unchanged when a
 * record the change requires is not there.
 * @param {KitData} data
 * @param {Change} change
 * @returns {KitData}
 */
export function changed(data, change) {
  const live = (/** @type {RecordKind} */ kind, /** @type {string} */ id) =>
    /** @type {{ id: string, retired?: string }[]} */ (data[kind]).some((record) => record.id === id && record.retired !== "1");
  if (Object.entries(change.requires ?? {}).some(([kind, ids]) => ids.some((id) => !live(/** @type {RecordKind} */ (kind), id))))
    return data;
  /** @type {Record<string, object[]>} */
  const result = {};
  for (const [kind, records] of Object.entries(data)) {
    const byId = new Map(/** @type {{ id: string }[]} */ (records).map((record) => [record.id, record]));
    for (const record of /** @type {{ id: string }[]} */ (change.put?.[/** @type {RecordKind} */ (kind)] ?? []))
      byId.set(record.id, record);
    for (const id of change.remove?.[/** @type {RecordKind} */ (kind)] ?? [])
      byId.delete(id);
    result[kind] = [...byId.values()];
  }
  return /** @type {KitData} */ (/** @type {unknown} */ (result));
}
