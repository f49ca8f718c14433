// Serves a folder on 127.0.0.1, as a plain static web server would: the
// browser tests' server and scripts/web.sh's. A file with a compressed copy
// beside it (NAME.gz) is sent compressed to a browser that accepts it. The
// server lists what it sent (`served`: each path and its body's bytes); a
// test may hold files back (`before(path)`: a promise to wait for, or none).
//   node tests/web/serve.mjs FOLDER [PORT]
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".png": "image/png",
  ".json": "application/json", ".webmanifest": "application/manifest+json",
};

// Resolves with the server once it listens; port 0 takes a free one.
export function serve(folder, port = 0, { before = () => null } = {}) {
  const root = resolve(folder);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://host").pathname);
    await before(path);
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (statSync(file).isDirectory()) file = join(file, "index.html");
      const headers = {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        "Vary": "Accept-Encoding",
      };
      let body = file;
      if (/\bgzip\b/.test(request.headers["accept-encoding"] || "") && existsSync(file + ".gz")) {
        body = file + ".gz";
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = statSync(body).size;
      response.writeHead(200, headers);
      server.served.push({ path, bytes: headers["Content-Length"] });
      createReadStream(body).pipe(response);
    } catch {
      response.writeHead(404).end();
    }
  });
  server.served = [];
  return new Promise((done) => server.listen(port, "127.0.0.1", () => done(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await serve(process.argv[2] || ".", Number(process.argv[3] || 8080));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
