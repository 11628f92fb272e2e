// What the page's scripts find on the page before theirs: page_names.js,
// which the build generates from the design table, number_format.js, and the
// WebAssembly module's loader; and what the bundling puts in.

declare const pageIds: Readonly<Record<string, string>>;
declare const languageCommandIds: readonly string[];
declare const loadFailedTexts: readonly string[];
declare const captionTargets: Readonly<Record<string, string | null>>;
declare const wideLayoutQuery: string;
// Put in by the bundling: the kit's code of this build, by its hash.
declare const kitScript: { readonly src: string; readonly integrity: string };

interface NumberFormat {
  decimal: string;
  group: string;
}
declare function numberFormatOf(locale: string): NumberFormat;

type CalculationOutcome = { ok: true; text: string } | { ok: false; failure: string; text: string };

interface SpoolQuery {
  turns?: string;
  distance?: string;
  ratio: string;
  diameter: string;
  fillGap?: string;
  core?: string;
  capacity?: string;
  casts?: string[];
  unit?: string;
  stickSpacing?: string;
  rod?: string;
  retrieve?: string;
}
type SpoolOutcome = { ok: true; value: string; band: string; uncalibrated: boolean } | { ok: false; problem: string; text: string };

interface PageTexts {
  lang: string;
  menuBar: string;
  close: string;
  updateReady: string;
  reload: string;
}

interface BrixoModule {
  calculateMeters(turns: string, ratio: string, diameter: string, decimal: string, group: string): CalculationOutcome;
  plainNumber(typed: string, decimal: string, group: string): CalculationOutcome;
  spoolEstimate(query: SpoolQuery, decimal: string, group: string): SpoolOutcome;
  spoolTurnsFor(query: SpoolQuery, decimal: string, group: string): SpoolOutcome;
  captionWrites(language: number): { name: string; text: string }[];
  pageTexts(language: number): PageTexts;
  helpText(): string;
  creditsText(): string;
}
// The module's option the page passes: its own instantiation of the .wasm.
interface BrixoModuleOptions {
  instantiateWasm(imports: WebAssembly.Imports, receive: (instance: WebAssembly.Instance) => void): object;
}
declare function createBrixo(options?: BrixoModuleOptions): Promise<BrixoModule>;
// brixo_web_local.js, for a page opened from a local folder.
declare const brixoWasmBase64: string;
