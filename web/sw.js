// Tessaroo's service worker: every file of the site is cached at the first
// visit, so the game starts with no network afterwards. Each build names its
// files and a version made of their contents; a new version is installed at
// the next start and the page then reloads into it (index.html).
//
// The program's files and the icons carry a digest of their contents in their
// names and are served immutable: the first visit's copies in the HTTP cache
// serve the install, and an update takes unchanged files from the cache of
// the version before, so each file crosses the network once.
//
// A CJK language's face (FETCHED) is not part of the install: the game fetches
// it when the language is first shown, and the page has the worker keep it. A
// new version brings along the faces the one before kept (fetched again where
// a face changed), so an offline start in that language still draws its text.
const VERSION = '@VERSION@';
const CACHE = 'tessaroo-' + VERSION;
const FILES = [
@FILES@];
const FETCHED = [
@FETCHED@];
const HASHED = /\.[0-9a-f]{10}\.[a-z]+$/;
const unhashed = (f) => f.replace(HASHED, (m) => m.slice(11));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await Promise.all(FILES.map(async (f) => {
      const old = HASHED.test(f) ? await caches.match(f) : undefined;
      if (old) return cache.put(f, old);
      // The page and the manifest are asked again (the server's no-cache
      // makes that a revalidation); the rest may come from the HTTP cache.
      const response = await fetch(f);
      if (!response.ok) throw new Error(`${f}: ${response.status}`);
      return cache.put(f, response);
    }));
    const kept = new Set();
    for (const name of await caches.keys()) {
      if (!name.startsWith('tessaroo-') || name === CACHE) continue;
      for (const request of await (await caches.open(name)).keys()) kept.add(unhashed(new URL(request.url).pathname));
    }
    await Promise.all(FETCHED.filter((f) => kept.has(unhashed(new URL(f, self.location).pathname))).map(async (f) => {
      const response = (await caches.match(f)) || (await fetch(f));
      if (!response.ok) throw new Error(`${f}: ${response.status}`);
      return cache.put(f, response);
    }));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('tessaroo-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cached = await caches.match(request, {cacheName: CACHE, ignoreSearch: true});
    return cached || fetch(request);
  })());
});

// The page names each face it fetched ({keep: URL}), also one fetched before
// this worker was in charge (a first visit): it is kept from the HTTP cache.
self.addEventListener('message', (event) => {
  const url = event.data && event.data.keep && new URL(event.data.keep, self.location);
  const f = url && FETCHED.find((g) => new URL(g, self.location).pathname === url.pathname);
  if (!f) return;
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    if (await cache.match(f)) return;
    const response = await fetch(f);
    if (response.ok) await cache.put(f, response);
  })());
});
