// Copies of the built page for the service worker's tests: another build of it (one language's
// words changed, and its HTML), as a later or an earlier deploy would be; and a server of a folder
// that holds such copies, run in the test's own process, which records every address asked of it
// and can be stopped as a host goes away.

import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { createFolderServer } from '../serve.mjs';
import { keptBy, serviceWorker } from '../ServiceWorker.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const template = path.join(here, '..', 'service-worker.js.in');

// What the service worker of the page in `directory` names: { build, files, kept, ahead }.
export const workerOf = (directory) => keptBy(readFileSync(path.join(directory, 'service-worker.js'), 'utf8'));

// The page of `pageDirectory` copied to `into` as another build: the declarations of `tag`'s words
// in the reverse order, a comment at the end of its HTML, and its own service worker, written as
// the build writes one. Gives that build's words of `tag` and its worker's build name.
export function otherBuild(pageDirectory, into, tag) {
  cpSync(pageDirectory, into, { recursive: true });
  const wordsFile = path.join(into, `words-${tag}.json`);
  const words = JSON.parse(readFileSync(wordsFile, 'utf8'));
  words.declarations.reverse();
  writeFileSync(wordsFile, JSON.stringify(words));
  writeFileSync(path.join(into, 'index.html'), `${readFileSync(path.join(into, 'index.html'), 'utf8')}<!-- another build -->\n`);
  writeFileSync(path.join(into, 'service-worker.js'), serviceWorker(template, into, workerOf(pageDirectory)));
  return { words, build: workerOf(into).build };
}

// Serves `root` on a free port of 127.0.0.1: { url, requests (the paths asked for), stop() }.
export async function serveFolder(root) {
  const server = createFolderServer(root);
  const requests = [];
  server.on('request', (request) => requests.push(new URL(request.url, 'http://127.0.0.1').pathname));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    stop: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

// The answer the engine gives with these words, as the page shows it (LF line breaks), from the
// page's own engine and script, loaded under node.
export async function answerWithWords(pageDirectory, words, text, reference) {
  const parts = path.join(pageDirectory, '..', 'web-parts');
  const { loadOracle } = await import(pathToFileURL(path.join(parts, 'oracle.js')));
  const oracle = await loadOracle({ wasm: new Uint8Array(readFileSync(path.join(parts, 'engine.wasm'))) });
  if (!oracle.useWords(words)) throw new Error('not a language\'s words');
  return (await oracle.answer(text, reference)).replaceAll('\r\n', '\n');
}
