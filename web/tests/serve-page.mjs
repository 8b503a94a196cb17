// Serves a page's directory on a free port of 127.0.0.1 with web/serve.mjs, as the page's tests and
// benchmark need it: resolves to the server's process and address once it listens.

import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));

export function servePage(directory) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [path.join(here, '..', 'serve.mjs'), '--port=0', '--', directory], {
      stdio: ['ignore', 'pipe', 'inherit'],
    });
    child.stdout.setEncoding('utf8');
    child.stdout.once('data', (line) => {
      const url = /http:\/\/127\.0\.0\.1:\d+\//.exec(line);
      url ? resolve({ child, url: url[0] }) : reject(new Error(line));
    });
    child.once('error', reject);
  });
}
