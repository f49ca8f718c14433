// Keeps the game playable offline after the first visit. Its cache is named
// after the build; a new build's worker fills a new cache and drops the old
// one, so the next visit plays the new version. It fetches the page's small
// files itself; the module and the packs (one picture set of four) are put
// in by the first page, which fetched them already, or kept as later pages
// fetch them through it.
const CACHE = "backgammon-@VERSION@";
const PAGE = ["./", "index.html", "loader.js", "manifest.webmanifest", "backgammon.js",
              "core.js", "pictures-1x.js", "pictures-2x.js", "pictures-3x.js", "pictures-4x.js",
              "icon-256.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(PAGE))
                      .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((key) => key.startsWith("backgammon-") && key !== CACHE)
                                      .map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    const response = await fetch(request);
    if (response.ok) cache.put(request, response.clone());
    return response;
  }));
});
