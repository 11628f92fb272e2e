// What the build writes before the service worker's script: the site's files,
// each with the SHA-256 of its contents, and the build's name.
declare const siteFiles: readonly (readonly [string, string])[];
declare const siteBuild: string;
