// Writes the service worker from its template once the page's other files are built, with the
// build's identity in it: the SHA-256 of every file it keeps, and a name for the build made from
// them, so that any change to the page makes a new service worker. The page's own files (FILES,
// and "./", which is index.html) are kept as the worker installs. The kept files are fetched only
// when the page needs them: each language's words (one file for each language page-words.json
// holds besides English), the files named by --kept, and the tables the page may have kept ahead
// (--ahead), which are kept files too. The worker refuses a file whose SHA-256 is not the one
// named here.
//
//   node ServiceWorker.mjs TEMPLATE PAGE-DIRECTORY PAGE-WORDS OUTPUT --files=a,b --kept=c --ahead=d,e
//
// The page's tests import it to write the worker of a page whose files they have changed.

import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const sha256 = (file) => createHash('sha256').update(readFileSync(file)).digest('hex');

// The worker's text for the page in `directory`, its files named as the page asks for them.
export function serviceWorker(template, directory, { files, kept, ahead }) {
  const digests = (names) => Object.fromEntries(names.map((name) => [`./${name}`, sha256(path.join(directory, name))]));
  const own = { './': sha256(path.join(directory, 'index.html')), ...digests(files) };
  const keptFiles = digests([...new Set([...ahead, ...kept])]);
  const identity = Object.entries({ ...own, ...keptFiles }).map(([name, digest]) => `${name} ${digest}\n`);
  const build = createHash('sha256').update(identity.join('')).digest('hex').slice(0, 16);
  const values = {
    BUILD: JSON.stringify(build),
    FILES: JSON.stringify(own),
    KEPT: JSON.stringify(keptFiles),
    AHEAD: JSON.stringify(ahead.map((name) => `./${name}`)),
  };
  return readFileSync(template, 'utf8').replace(/@([A-Z]+)@/g, (whole, name) => {
    if (!(name in values)) throw new Error(`${template}: no value for ${whole}`);
    return values[name];
  });
}

// What a worker written here keeps: { build, files, kept, ahead } as names without "./" ("./"
// itself left out of files), for serviceWorker() to write another page's worker with.
export function keptBy(workerText) {
  const value = (name) => {
    const found = new RegExp(`^const ${name} = (.*);$`, 'm').exec(workerText);
    if (!found) throw new Error(`the service worker has no ${name}`);
    return JSON.parse(found[1]);
  };
  const names = (list) => list.filter((name) => name !== './').map((name) => name.slice(2));
  return {
    build: value('Build'),
    files: names(Object.keys(value('Files'))),
    kept: names(Object.keys(value('Kept'))),
    ahead: names(value('Ahead')),
  };
}

function main(args) {
  const [template, directory, pageWords, output, ...options] = args;
  const lists = { files: [], kept: [], ahead: [] };
  for (const option of options) {
    const found = /^--(files|kept|ahead)=(.*)$/.exec(option);
    if (!found) throw new Error(`unknown option ${option}`);
    lists[found[1]] = found[2].split(/[,;]/).filter(Boolean);
  }
  const languages = Object.keys(JSON.parse(readFileSync(pageWords, 'utf8'))).filter((tag) => tag !== 'en');
  lists.kept.push(...languages.map((tag) => `words-${tag}.json`));
  writeFileSync(output, serviceWorker(template, directory, lists));
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) main(process.argv.slice(2));
