// Keeps the plain page's files, as the web page's service worker keeps its own, so that both are
// timed from a service worker's cache as well as on a first visit.

const Cache = 'plain-page';
const Files = ['./', './index.html', './page.css', './plain.js'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  event.respondWith(
    caches.open(Cache).then((cache) => cache.match(event.request).then((kept) => kept ?? fetch(event.request))),
  );
});
