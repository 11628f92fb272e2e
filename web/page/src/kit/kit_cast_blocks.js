// The casts log as the device stores it: in blocks of up to a few hundred
// casts each, so that an import of a season writes a few dozen records rather
// than one a cast (each IndexedDB request costs a slow phone's page about a
// third of a millisecond). Blocks cut the log's order, (time, id), in runs: a
// block's key is at or below each of its casts, and each of them is below the
// next block's key. These are plain functions over blocks read in one
// transaction; kit_storage.js reads and writes them.

/** @typedef {import("./kit_records.js").Cast} Cast */
/** @typedef {[string, string]} CastKey  a cast's time and id: its place in the log */
/**
 * @typedef {object} CastBlock
 * @property {CastKey} key
 * @property {Cast[]} casts  by time, then id
 * @property {string[]} ids  its casts' ids, for the index that finds a cast's block
 */

/** @param {string} a @param {string} b */
const order = (a, b) => (a < b ? -1 : a > b ? 1 : 0);
/** As IndexedDB orders the keys: strings by code unit. @param {CastKey} a @param {CastKey} b */
export const compareKeys = (a, b) => order(a[0], b[0]) || order(a[1], b[1]);
/** @param {{ time: string, id: string }} cast @returns {CastKey} */
export const keyOfCast = (cast) => [cast.time, cast.id];
/** @param {Cast} a @param {Cast} b */
export const byTime = (a, b) => order(a.time, b.time) || order(a.id, b.id);

/**
 * Casts in the log's order cut into blocks of at most limit each, as even as can be.
 * @param {Cast[]} casts  not empty
 * @param {number} limit
 * @param {CastKey} [firstKey]  the first block's key, at or below its first cast
 * @returns {CastBlock[]}
 */
export function cutIntoBlocks(casts, limit, firstKey = keyOfCast(casts[0])) {
  const pieces = Math.ceil(casts.length / limit);
  return Array.from({ length: pieces }, (_, piece) => {
    const part = casts.slice(Math.round(piece * casts.length / pieces), Math.round((piece + 1) * casts.length / pieces));
    return { key: piece === 0 ? firstKey : keyOfCast(part[0]), casts: part, ids: part.map((cast) => cast.id) };
  });
}

/**
 * Two runs of casts in the log's order as one.
 * @param {Cast[]} a
 * @param {Cast[]} b
 */
function merged(a, b) {
  /** @type {Cast[]} */
  const all = [];
  let i = 0;
  let j = 0;
  while (i < a.length && j < b.length)
    all.push(byTime(a[i], b[j]) <= 0 ? a[i++] : b[j++]);
  return all.concat(a.slice(i), b.slice(j));
}

/**
 * What a change of the log writes, from the blocks it touches: those that
 * hold the casts it takes out, and those its new casts fall in, which are the
 * block at or below the first new cast (or the first block of all) up to the
 * last one's.
 * @param {CastBlock[]} loaded  in key order
 * @param {Cast[]} put  in the log's order, each id once
 * @param {Set<string>} gone  the ids taken out before the new casts go in
 * @param {number} limit  most casts in a block; a fuller one is cut
 * @param {boolean} adding  a new cast whose id the block holds is refused, as IndexedDB's add does
 * @returns {{ deleted: CastKey[], written: CastBlock[] }}  the blocks to delete, then those to put
 */
export function changedBlocks(loaded, put, gone, limit, adding) {
  /** @type {Map<CastBlock, Cast[]>} */
  const kept = new Map();
  for (const block of loaded) {
    if (block.ids.some((id) => gone.has(id)))
      kept.set(block, block.casts.filter((cast) => !gone.has(cast.id)));
  }
  if (loaded.length === 0)
    return { deleted: [], written: put.length > 0 ? cutIntoBlocks(put, limit) : [] };
  /** @type {Map<CastBlock, Cast[]>} */
  const added = new Map();
  // The ids of the blocks the new casts fall in, and of the new casts: an id met twice is refused.
  const held = new Set();
  let at = -1;
  for (const cast of put) {
    const key = keyOfCast(cast);
    if (at < 0 || (at + 1 < loaded.length && compareKeys(loaded[at + 1].key, key) <= 0)) {
      while (at + 1 < loaded.length && (at < 0 || compareKeys(loaded[at + 1].key, key) <= 0))
        ++at;
      if (adding)
        loaded[at].ids.forEach((id) => held.add(id));
      added.set(loaded[at], []);
    }
    if (adding && held.has(cast.id))
      throw new DOMException("Key already exists in the object store.", "ConstraintError");
    held.add(cast.id);
    added.get(loaded[at])?.push(cast);
  }
  /** @type {{ deleted: CastKey[], written: CastBlock[] }} */
  const result = { deleted: [], written: [] };
  for (const block of loaded) {
    if (!kept.has(block) && !added.has(block))
      continue;
    const casts = merged(kept.get(block) ?? block.casts, added.get(block) ?? []);
    result.deleted.push(block.key);
    // Only the first block of all takes casts below its key: its key moves down.
    if (casts.length > 0)
      result.written.push(...cutIntoBlocks(casts, limit, compareKeys(keyOfCast(casts[0]), block.key) < 0 ? keyOfCast(casts[0]) : block.key));
  }
  return result;
}
