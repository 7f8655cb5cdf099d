// Tessaroo's service worker: every file of the site is cached at the first
// visit, so the game starts with no network afterwards. Each build names its
// files and a version made of their contents; a new version is installed at
// the next start and the page then reloads into it (index.html).
const VERSION = '@VERSION@';
const CACHE = 'tessaroo-' + VERSION;
const FILES = [
@FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Past the HTTP cache: the files of this version, not older copies.
    await cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'})));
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
