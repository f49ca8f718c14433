// The browser build played in headless Chromium (WebGL drawn by SwiftShader):
// it loads without a console error, a touch tap on PLAY NOW starts a match,
// the match survives a reload and a closed tab, and the Arabic page renders.
// Screenshots are kept in BG_WEB_ARTIFACTS.
//   node --test tests/web/   (BG_WEB_SITE: the built page, build-web/site)
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync } from "node:fs";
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
  await browser?.close();
  server?.close();
});

// A page of a touch phone held in landscape, with the game's log lines and
// the console's errors gathered.
async function openGame(context, query = "") {
  const page = await context.newPage();
  page.log = [];
  page.errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
    page.log.push(message.text());
  });
  page.on("pageerror", (error) => page.errors.push(String(error)));
  await page.goto(origin + query);
  await page.waitForFunction(() => window.bgStartedAfterMs !== undefined, null,
                             { timeout: 60000 });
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
  await page.touchscreen.tap(Math.round(fx * WIDTH), Math.round((1 - fy) * HEIGHT));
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

test("the menu opens with no console error, and PLAY NOW starts a match by a touch", async () => {
  const context = await touchContext();
  const page = await openGame(context);
  await page.waitForTimeout(MENU_AFTER_MS);
  await waitForLog(page, /first frame after/);
  await page.screenshot({ path: join(artifacts, "menu.png") });
  await tapAt(page, 0.18, 0.46);
  await waitForLog(page, /button pressed 27/);
  await waitForLog(page, /THIS IS FRESH GAME/);
  await page.waitForTimeout(4000);
  await page.screenshot({ path: join(artifacts, "table.png") });
  assert.deepEqual(page.errors, []);

  // The match is stored; a reload resumes it, position, dice, score and
  // credits as they were.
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

  // A tab closed while a save is being stored leaves the stored match as it
  // was before or after that save, never a mix.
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
