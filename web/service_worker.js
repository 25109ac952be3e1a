// The game's offline copy: every file of one build, kept in a cache named by the hash of the
// build's files, so that a new build (a new hash, so a new worker) copies itself whole and
// the old copy goes once the new one is complete. The files come from the cache first, the
// network only for what it does not hold.
const kCache = 'tunnel-runner-@BUILD_HASH@';
const kFiles = [@BUILD_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(kCache);
    // Asked of the server again (a 304 when the browser's copy is this build's), never taken
    // from the HTTP cache unasked, which may hold another build's file.
    await cache.addAll(kFiles.map((file) => new Request(file, { cache: 'no-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('tunnel-runner-') && name !== kCache) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(kCache);
    const options = { ignoreSearch: true, ignoreVary: true };
    const hit = await cache.match(request, options) ||
                (request.mode === 'navigate' ? await cache.match('index.html', options) : undefined);
    return hit || fetch(request);
  })());
});
