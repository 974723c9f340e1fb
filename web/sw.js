// atama's service worker: keeps the served page's own files on the device,
// so that the page, once opened (added to a phone's home screen, say), opens
// again without network. The build fills in the files and a hash of their
// contents: a new build installs its own cache beside the old one, and takes
// over, deleting the old one, once no window shows the old page (an old
// atama.js must never meet a new atama.wasm). atama-wasm.js is not kept: only
// a page opened from the disk loads it, and there no worker runs.
'use strict';

const files = [@ATAMA_FILES@];
const version = '@ATAMA_VERSION@';

// The cache's name carries the page's folder: two copies of the page on one
// host (a school's intranet, say) share the host's caches, and neither may
// delete the other's.
const scope = self.registration.scope;
const prefix = `atama ${scope} `;
const cacheName = prefix + version;
const addresses = new Set(files.map((file) => new URL(file, scope).href));
const indexAddress = new URL('index.html', scope).href;

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache: a file of the previous build must not
  // land in this build's cache.
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(
    files.map((file) => new Request(new URL(file, scope), { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith(prefix) && name !== cacheName)
      .map((name) => caches.delete(name))))
    // The page that installed the worker is served by it from now on, not
    // only after its next load.
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache, from the network only when the
// cache has lost them; a visit to the folder's own address is one to
// index.html. Nothing else is answered here (a HEAD, say, goes to the host).
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  let address = url.href;
  if (address === scope && request.mode === 'navigate') address = indexAddress;
  if (!addresses.has(address)) return;
  // Looked up, never opened: an old worker still answering while the new
  // one takes over must not make again the cache that the new one deleted.
  event.respondWith(caches.match(address, { cacheName })
    .then((kept) => kept || fetch(request)));
});
