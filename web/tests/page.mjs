// Helpers for driving the page in headless chromium: a local server for the page folder,
// the browser, and tick-exact stepping of the game through the page's test hooks.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.ogg': 'audio/ogg'};

// Serves `root` on 127.0.0.1 at a free port; counts the bytes sent, for the download size,
// and notes each file asked for. A name put in `refused` is answered 404, as a lost file.
export async function serve(root) {
  const stats = {bytes: 0, asked: []};
  const refused = new Set();
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    stats.asked.push(name);
    const file = path.join(root, name === '/' ? 'index.html' : name);
    if (!file.startsWith(root) || refused.has(name) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    stats.bytes += body.length;
    res.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream'});
    res.end(body);
  });
  await new Promise(r => server.listen(0, '127.0.0.1', r));
  return {url: `http://127.0.0.1:${server.address().port}/`, stats, refused, close: () => server.close()};
}

export async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--window-size=900,700'];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args});
}

// Opens the page (running `beforePage` in it before its own scripts) and waits for the game
// to start; the loop is then held.
export async function open(browser, url, log, beforePage) {
  const page = await browser.newPage();
  // The page speaks the browser's language; the Linux frames it is held against are drawn in
  // the game's original texts, so the browser is given the language that chooses them.
  await page.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, 'languages', {get: () => ['zh-CN']});
    Object.defineProperty(navigator, 'language', {get: () => 'zh-CN'});
  });
  if (beforePage) await page.evaluateOnNewDocument(beforePage);
  await page.setViewport({width: 900, height: 700});
  page.on('console', m => log.push(m.text()));
  page.on('pageerror', e => log.push('page error: ' + e.message));
  const started = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.calledRun, {timeout: 60000});
  const loadMs = Date.now() - started;
  // The page started held (?held=1), or is held from here.
  await page.evaluate(() => Module._qv_hold(0));
  return {page, loadMs};
}

export async function step(page, ticks) {
  await page.evaluate(n => Module._qv_hold(n), ticks);
  await page.waitForFunction(() => Module._qv_pending() === 0, {timeout: 120000, polling: 'raf'});
}


// The game's picture as the page shows it: the canvas, at its 800 x 600 size.
export async function shot(page, file) {
  const canvas = await page.$('#canvas');
  await canvas.screenshot({path: file});
}
