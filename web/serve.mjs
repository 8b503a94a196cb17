// Serves the built page on this machine only, as any static host would: files as they are, with
// their types, and nothing else. A folder's address gives its index.html. Run as a program it
// takes two options and one folder; imported, it gives the server unstarted, for the page's tests.

import { createReadStream } from 'node:fs';
import { stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const Usage = 'usage: node web/serve.mjs [--port=PORT] [FOLDER]';
const Help = `${Usage}
Serves FOLDER (by default build-web/web, the built page) at http://127.0.0.1:PORT/, on this
machine only.
  --port=PORT  the port to listen on, 8080 unless given; 0 picks a free one
  -h, --help   show this and stop
  --           ends the options: a FOLDER after it may start with "-"
`;

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// A server of the files under `root`, not yet listening.
export function createFolderServer(root) {
  return createServer(async (request, response) => {
    try {
      const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
      let file = path.join(root, path.normalize(name));
      if (!file.startsWith(root + path.sep) && file !== root) {
        response.writeHead(403).end();
        return;
      }
      if ((await stat(file)).isDirectory()) file = path.join(file, 'index.html');
      const type = Types[path.extname(file)] ?? 'application/octet-stream';
      await stat(file);
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' });
      createReadStream(file).pipe(response);
    } catch {
      response.writeHead(404).end();
    }
  });
}

// The options and folder of a command line, or { error } saying what is wrong with it.
export function parseArguments(args, defaultFolder) {
  let port = 8080;
  const folders = [];
  for (let i = 0; i < args.length; ++i) {
    const arg = args[i];
    const option = /^(--?[^=]+)(=(.*))?$/s.exec(arg);
    if (!option) {
      folders.push(arg);
    } else if (arg === '--') {
      folders.push(...args.slice(i + 1));
      break;
    } else if ((option[1] === '--help' || option[1] === '-h') && option[2] === undefined) {
      return { help: true };
    } else if (option[1] === '--port') {
      const value = option[2] !== undefined ? option[3] : args[++i];
      if (value === undefined) return { error: '--port needs a number: --port=PORT' };
      if (!/^\d{1,5}$/.test(value) || Number(value) > 65535)
        return { error: `--port takes a number from 0 to 65535, not ${JSON.stringify(value)}` };
      port = Number(value);
    } else {
      return { error: `unknown option ${JSON.stringify(arg)}` };
    }
  }
  if (folders.length > 1) return { error: `one folder at most, not ${folders.length}` };
  return { port, folder: path.resolve(folders[0] ?? defaultFolder) };
}

async function main() {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const parsed = parseArguments(process.argv.slice(2), path.join(here, '..', 'build-web', 'web'));
  if (parsed.help) {
    process.stdout.write(Help);
    return;
  }
  if (parsed.error) {
    process.stderr.write(`serve.mjs: ${parsed.error}\n${Usage}\n`);
    process.exitCode = 2;
    return;
  }
  const found = await stat(parsed.folder).catch(() => null);
  if (!found?.isDirectory()) {
    process.stderr.write(`serve.mjs: no folder ${parsed.folder}\n${Usage}\n`);
    process.exitCode = 1;
    return;
  }
  const server = createFolderServer(parsed.folder);
  server.once('error', (error) => {
    process.stderr.write(`serve.mjs: cannot listen on port ${parsed.port}: ${error.message}\n`);
    process.exitCode = 1;
  });
  server.listen(parsed.port, '127.0.0.1', () => {
    console.log(`Serving ${parsed.folder} at http://127.0.0.1:${server.address().port}/`);
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) await main();
