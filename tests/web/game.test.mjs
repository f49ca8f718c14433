// The browser build played in headless Chromium (WebGL drawn by SwiftShader):
// it loads without a console error, a touch tap on PLAY NOW starts a match,
// a roll and a touch drag play a step, the match survives a reload and a
// closed tab, the Arabic page renders, a 1080p phone's first visit stays
// within its budget, and the page plays offline and is replaced by a new
// version.
// Screenshots are kept in BG_WEB_ARTIFACTS.
//   node --test tests/web/   (BG_WEB_SITE: the built page, build-web/site)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { after, before, test } from "node:test";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const site = resolve(process.env.BG_WEB_SITE || "build-web/site");
const artifacts = resolve(process.env.BG_WEB_ARTIFACTS || "build-web/web-test-artifacts");
const WIDTH = 1280;
const HEIGHT = 720;
// The splash shows its logo for 2.5 s of the game's time before the menu.
const MENU_AFTER_MS = 4000;

let server;
let browser;
let origin;

before(async () => {
  mkdirSync(artifacts, { recursive: true });
  server = await serve(site);
  origin = `http://127.0.0.1:${server.address().port}/`;
  browser = await chromium.launch({
    executablePath: execFileSync("sh", ["-c", "command -v chromium"]).toString().trim(),
    args: ["--no-sandbox", "--use-gl=angle", "--use-angle=swiftshader",
           "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
});

after(async () => {
  writeFileSync(join(artifacts, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  console.log("figures: " + JSON.stringify(figures));
  await browser?.close();
  server?.close();
});

// The game opened in a watched page, once its runtime has started.
async function openGame(context, query = "", at = origin) {
  const page = await watchedPage(context);
  await page.goto(at + query);
  await page.waitForFunction(() => window.bgStartedAfterMs !== undefined, null,
                             { timeout: 60000 });
  return page;
}

// A page of a touch phone held in landscape, with the game's log lines and
// the console's errors gathered.
async function watchedPage(context) {
  const page = await context.newPage();
  page.log = [];
  page.errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
    page.log.push(message.text());
  });
  page.on("pageerror", (error) => page.errors.push(String(error)));
  page.cdp = await context.newCDPSession(page);
  return page;
}

function touchContext() {
  return browser.newContext({ viewport: { width: WIDTH, height: HEIGHT }, hasTouch: true,
                              isMobile: true, deviceScaleFactor: 1 });
}

async function waitForLog(page, pattern, timeout = 20000) {
  const deadline = Date.now() + timeout;
  while (Date.now() < deadline) {
    const line = page.log.find((text) => pattern.test(text));
    if (line) return line;
    await page.waitForTimeout(100);
  }
  assert.fail(`no log line ${pattern} in:\n${page.log.slice(-30).join("\n")}`);
}

// A touch at a fraction of the table's design area (y from the bottom, as
// the game lays out its screens).
async function tapAt(page, fx, fy) {
  await touch(page, Math.round(fx * WIDTH), Math.round((1 - fy) * HEIGHT));
}

function readDocument(page, name) {
  return page.evaluate((path) => {
    try {
      return Module.FS.readFile(path, { encoding: "binary" }).join(",");
    } catch {
      return "";
    }
  }, "/data/" + name);
}

// Waits until the browser's storage has finished one more transaction.
async function storedAgain(page) {
  await page.evaluate(() => new Promise((done) => {
    const before = Module.onStored;
    Module.onStored = () => {
      Module.onStored = before;
      done();
    };
    Module._bg_store_saves_now();
  }));
}

const SAVED_MATCH = ["saved_game_data.json", "sg_board_layout.json", "sg_dice_states.json",
                     "sg_round_results.json", "user_info.json"];

async function savedMatch(page) {
  const documents = {};
  for (const name of SAVED_MATCH) documents[name] = await readDocument(page, name);
  return documents;
}

const ROLL_X = 521;
const ROLL_Y = 359;

// Where the table draws its places at 1280 x 720 with the home on the left
// (the first settings): columns in point widths from the first one, as the
// table lays them out, and the lowest checker's height on the bottom row.
const FIRST_COLUMN_X = 368;
const POINT_WIDTH = 61.4;
const BOTTOM_CHECKER_Y = 620;
const CHECKER_STEP_Y = 58.5;
function columnOf(place) {
  return place < 6 ? place + 0.5 : place + 1.75619;
}
function placeX(place) {
  return FIRST_COLUMN_X + (columnOf(place) - 0.5) * POINT_WIDTH;
}

// A finger held on (x, y) for a few frames, as a player's tap is.
async function touch(page, x, y) {
  await page.cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  await page.waitForTimeout(100);
  await page.cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// A finger put down on (x, y), moved to (toX, toY) over a few frames and lifted.
async function drag(page, x, y, toX, toY) {
  const cdp = page.cdp;
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
  const steps = 12;
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(20);
    await cdp.send("Input.dispatchTouchEvent", {
      type: "touchMove",
      touchPoints: [{ x: x + ((toX - x) * i) / steps, y: y + ((toY - y) * i) / steps }],
    });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// The time the game's frame step takes in the browser, gathered while `play` runs.
async function frameTimes(page, play) {
  await page.evaluate(() => {
    window.bgFrames = [];
    Module.preMainLoop = () => { window.bgFrameStart = performance.now(); };
    Module.postMainLoop = () => { window.bgFrames.push(performance.now() - window.bgFrameStart); };
  });
  await play();
  return page.evaluate(() => {
    Module.preMainLoop = Module.postMainLoop = undefined;
    return window.bgFrames;
  });
}

// The steps that ran a frame (the others only looked at the events).
function summary(times) {
  const sorted = times.filter((ms) => ms >= 0.5).sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { steps: times.length, frames: sorted.length, medianMs: at(0.5), p95Ms: at(0.95),
           maxMs: sorted.at(-1) };
}

let context;
let page;
const figures = {};

test("the menu opens with no console error, and PLAY NOW starts a match by a touch", async () => {
  context = await touchContext();
  const opened = Date.now();
  page = await openGame(context);
  const firstFrame = await waitForLog(page, /first frame after/);
  figures.firstFrameAfterMainMs = Number(firstFrame.match(/([0-9.]+) ms/)[1]);
  figures.pageToRuntimeMs = await page.evaluate(() => window.bgStartedAfterMs);
  figures.openToFirstFrameMs = Date.now() - opened;
  await page.waitForTimeout(MENU_AFTER_MS);
  await page.screenshot({ path: join(artifacts, "menu.png") });
  await tapAt(page, 0.18, 0.46);
  await waitForLog(page, /button pressed 27/);
  await waitForLog(page, /THIS IS FRESH GAME/);
  assert.deepEqual(page.errors, []);
});

test("a roll, and a checker dragged by touch plays a legal step", async () => {
  const topOfThree = BOTTOM_CHECKER_Y - 2 * CHECKER_STEP_Y;
  let moved = null;
  const times = await frameTimes(page, async () => {
    // The roll button, in the middle of the table's left half, rolls the
    // opening dice and then the player's own (the opponent may move first);
    // then the top checker of the three on place 7 (the player's 8-point)
    // is dragged by each die's distance in turn until the table takes a
    // step: the dice decide which are legal.
    for (let roll = 0; roll < 4 && !moved; ++roll) {
      page.log = [];
      await touch(page, ROLL_X, ROLL_Y);
      await page.waitForTimeout(3500);
      if (roll === 0) await page.screenshot({ path: join(artifacts, "table.png") });
      for (let die = 1; die <= 6 && !moved; ++die) {
        await drag(page, placeX(7), topOfThree, placeX(7 - die), BOTTOM_CHECKER_Y);
        await page.waitForTimeout(600);
        moved = page.log.find((line) => /move from \d+ to \d+ with die \d+/.test(line));
      }
    }
    await page.waitForTimeout(1000);
  });
  assert.ok(moved, "no drag played a step:\n" + page.log.slice(-20).join("\n"));
  figures.stepPlayed = moved;
  figures.matchFrameStep = summary(times);
  await page.screenshot({ path: join(artifacts, "table-after-step.png") });
  assert.deepEqual(page.errors, []);
});

test("a reload resumes the same match", async () => {
  // What is saved is stored; the reloaded page finds the same position,
  // dice, cube, score and credits, and resumes rather than starting afresh.
  await storedAgain(page);
  const before = await savedMatch(page);
  assert.notEqual(before["sg_dice_states.json"], "");
  await page.reload();
  await page.waitForFunction(() => window.bgStartedAfterMs !== undefined, null,
                             { timeout: 60000 });
  page.log = [];
  await page.waitForTimeout(MENU_AFTER_MS);
  assert.deepEqual(await savedMatch(page), before);
  assert.ok(!page.log.some((line) => /THIS IS FRESH GAME/.test(line)), "the match restarted");
  await page.screenshot({ path: join(artifacts, "table-after-reload.png") });
  assert.deepEqual(page.errors, []);
});

test("a tab closed while a save is stored loses nothing already stored", async () => {
  // Closed right after a transaction started: the reopened page finds the
  // match as stored before it or after it, never a mix.
  const stored = await savedMatch(page);
  await page.evaluate(() => Module._bg_store_saves_now());
  await page.close();
  const reopened = await openGame(context);
  await reopened.waitForTimeout(MENU_AFTER_MS);
  assert.deepEqual(await savedMatch(reopened), stored);
  assert.deepEqual(reopened.errors, []);
  await context.close();
});

test("the Arabic page renders", async () => {
  const context = await touchContext();
  const page = await openGame(context, "?lang=ar");
  await page.waitForTimeout(MENU_AFTER_MS);
  await waitForLog(page, /first frame after/);
  await page.screenshot({ path: join(artifacts, "menu-ar.png") });
  assert.equal(await page.evaluate(() => document.documentElement.dir), "rtl");
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("a 1080p phone's first visit fetches one picture set, within 15 MB in all", async () => {
  // Its own server, so that only this visit is counted: the page, the
  // module, the core pack and the one picture set the screen chooses, and
  // what the service worker stores for offline play.
  const phoneServer = await serve(site);
  const phone = await browser.newContext({ viewport: { width: 640, height: 360 },
                                           hasTouch: true, isMobile: true,
                                           deviceScaleFactor: 3 });
  try {
    const opened = Date.now();
    const page = await openGame(phone, "", `http://127.0.0.1:${phoneServer.address().port}/`);
    await waitForLog(page, /first frame after/);
    const openToFirstFrameMs = Date.now() - opened;
    await page.waitForFunction(async () => {
      for (const name of await caches.keys()) {
        if (await (await caches.open(name)).match("pictures-3x.data")) return true;
      }
      return false;
    }, null, { timeout: 60000, polling: 500 });

    // The loading bar counted every byte of the files the page needed,
    // though the server sent some of them compressed.
    const needed = ["backgammon.wasm", "core.data", "pictures-3x.data"];
    const megabytes = (needed.reduce((sum, name) => sum + statSync(join(site, name)).size, 0) /
                       1048576).toFixed(1);
    assert.equal(await page.textContent("#bytes"), `${megabytes} / ${megabytes} MB`);
    assert.equal(await page.evaluate(() => document.getElementById("fill").style.width), "100%");

    // Each large file once, and one picture set: the worker keeps what the
    // page fetched rather than fetching it again.
    const large = phoneServer.served.map((entry) => entry.path)
                                    .filter((path) => /\.(wasm|data)$/.test(path));
    assert.deepEqual(large.sort(), ["/backgammon.wasm", "/core.data", "/pictures-3x.data"]);
    const served = phoneServer.served.reduce((sum, entry) => sum + entry.bytes, 0);
    // What the browser says it received, by the page's and its worker's
    // resource timings (headers included, nothing for what came from a cache).
    const received = (target) => target.evaluate(() => performance.getEntriesByType("navigation")
        .concat(performance.getEntriesByType("resource"))
        .reduce((sum, entry) => sum + entry.transferSize, 0));
    let browserBytes = await received(page);
    for (const worker of phone.serviceWorkers()) browserBytes += await received(worker);
    figures.phone1080pFirstVisit = { servedBytes: served, browserReceivedBytes: browserBytes,
                                     openToFirstFrameMs, requests: phoneServer.served };
    assert.ok(served <= 15e6, `first visit sent ${served} bytes`);
    assert.deepEqual(page.errors, []);
  } finally {
    await phone.close();
    phoneServer.close();
  }
});

test("the table follows the window, and portrait shows it whole in a letterbox", async () => {
  const resizedContext = await touchContext();
  const page = await openGame(resizedContext);
  await waitForLog(page, /first frame after/);
  const canvasSize = () => page.evaluate(() => {
    const canvas = document.getElementById("canvas");
    return [canvas.width, canvas.height];
  });
  const sizeBecomes = async (expected) => {
    const deadline = Date.now() + 10000;
    let size = await canvasSize();
    while (Date.now() < deadline && String(size) !== String(expected)) {
      await page.waitForTimeout(200);
      size = await canvasSize();
    }
    assert.deepEqual(size, expected);
  };
  await page.setViewportSize({ width: 1024, height: 600 });
  await sizeBecomes([1024, 600]);
  assert.ok(!(await page.isVisible("#turn")));
  await page.setViewportSize({ width: 480, height: 800 });
  await sizeBecomes([480, 270]);
  assert.ok(await page.isVisible("#turn"), "portrait asks to turn the phone");
  await page.screenshot({ path: join(artifacts, "portrait.png") });
  assert.deepEqual(page.errors, []);
  await resizedContext.close();
});

test("once visited, the page plays offline", async () => {
  // The packs are held back until the worker has taken the page over, as on
  // a phone's slow network: what the page fetched before is kept all the same.
  let sendPacks;
  const packsSent = new Promise((done) => { sendPacks = done; });
  const slowServer = await serve(site, 0, { before: (path) => path.endsWith(".data") ? packsSent
                                                                                   : null });
  const offlineContext = await touchContext();
  const first = await watchedPage(offlineContext);
  await first.goto(`http://127.0.0.1:${slowServer.address().port}/`);
  await first.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                              { timeout: 60000 });
  sendPacks();
  await first.waitForFunction(() => window.bgStartedAfterMs !== undefined, null,
                              { timeout: 60000 });
  // The service worker serves the page, and keeps the picture set the page
  // fetched.
  await first.waitForFunction(async () => {
    if (!navigator.serviceWorker.controller) return false;
    const names = await caches.keys();
    for (const name of names) {
      const cache = await caches.open(name);
      if (await cache.match("pictures-2x.data")) return true;
    }
    return false;
  }, null, { timeout: 60000, polling: 500 });
  await offlineContext.setOffline(true);
  first.log = [];
  await first.reload();
  await first.waitForFunction(() => window.bgStartedAfterMs !== undefined, null,
                              { timeout: 60000 });
  await waitForLog(first, /first frame after/);
  assert.deepEqual(first.errors, []);
  await offlineContext.close();
  slowServer.close();
});

test("a new version of the page replaces the cached one on the next visit", async () => {
  // A copy of the page whose worker is then replaced by the next build's.
  const copy = join(artifacts, "site-copy");
  rmSync(copy, { recursive: true, force: true });
  cpSync(site, copy, { recursive: true });
  const copyServer = await serve(copy);
  const copyOrigin = `http://127.0.0.1:${copyServer.address().port}/`;
  const cacheNames = (page) => page.evaluate(() => caches.keys());
  const versionedContext = await touchContext();
  try {
    const page = await versionedContext.newPage();
    await page.goto(copyOrigin);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                               { timeout: 60000 });
    const [old] = await cacheNames(page);
    const worker = join(copy, "sw.js");
    const newer = readFileSync(worker, "utf8").replace(/backgammon-[0-9a-f]+/, "backgammon-0next");
    writeFileSync(worker, newer);
    await page.reload();
    await page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === "backgammon-0next";
    }, null, { timeout: 60000, polling: 500 });
    assert.notEqual(old, "backgammon-0next");
  } finally {
    await versionedContext.close();
    copyServer.close();
    rmSync(copy, { recursive: true, force: true });
  }
});

test("a browser that keeps no data lets the game play on and says so once", async () => {
  const privateContext = await touchContext();
  // As a private window that refuses storage: no IndexedDB at all.
  await privateContext.addInitScript(() => {
    Object.defineProperty(window, "indexedDB", { value: undefined });
    window.bgNoticesShown = 0;
    document.addEventListener("DOMContentLoaded", () => {
      const notice = document.getElementById("notice");
      new MutationObserver(() => {
        if (!notice.hidden) window.bgNoticesShown += 1;
      }).observe(notice, { attributes: true, attributeFilter: ["hidden"] });
    });
  });
  const page = await openGame(privateContext);
  await waitForLog(page, /first frame after/);
  await page.waitForTimeout(MENU_AFTER_MS);
  await tapAt(page, 0.18, 0.46);
  await waitForLog(page, /THIS IS FRESH GAME/);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => window.bgNoticesShown), 1);
  assert.match(await page.evaluate(() => document.getElementById("notice").textContent),
               /will not be kept/);
  assert.deepEqual(page.errors, []);
  await privateContext.close();
});
