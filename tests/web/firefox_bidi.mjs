// Drives Firefox over WebDriver BiDi with puppeteer-core, for engines.py: one JSON request a line
// on stdin, one JSON answer a line on stdout. Firefox needs no driver of its own for this.
//
// Usage: node firefox_bidi.mjs FIREFOX PREFERENCES_JSON HEADLESS(0|1)
import puppeteer from 'puppeteer-core';
import readline from 'node:readline';

const [firefox, preferences, headless] = process.argv.slice(2);
const browser = await puppeteer.launch({
  browser: 'firefox',
  executablePath: firefox,
  headless: headless === '1',
  extraPrefsFirefox: JSON.parse(preferences),
  // On the test's own screen and buses, with the accessibility bridge on.
  env: Object.fromEntries(Object.entries(process.env).filter(([name]) => name !== 'NO_AT_BRIDGE')),
  protocolTimeout: 60000,
});
let page = (await browser.pages())[0];
const earlier = [];  // the tabs under the one in use, which new_tab opened

const actions = {
  version: async () => browser.version(),
  load: async ({address}) => { await page.goto(address, {waitUntil: 'load'}); },
  reload: async () => { await page.reload({waitUntil: 'load'}); },
  // A tab of its own, with its own session storage, the same size; close_tab goes back.
  new_tab: async () => {
    const viewport = page.viewport();
    earlier.push(page);
    page = await browser.newPage();
    if (viewport) await page.setViewport(viewport);
  },
  close_tab: async () => {
    await page.close();
    page = earlier.pop();
    await page.bringToFront();
  },
  // An expression, run as WebDriver runs scripts: outside the page's Content-Security-Policy.
  evaluate: async ({expression}) => page.evaluate(expression),
  click: async ({selector}) => page.click(selector),
  // A click where the element's middle is, whatever lies in front of it.
  click_at: async ({selector}) => {
    const box = await (await page.$(selector)).boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  },
  // keys: [{key} | {text}], each pressed in turn; `held` keys are down meanwhile.
  keys: async ({keys, held}) => {
    for (const key of held || []) await page.keyboard.down(key);
    for (const k of keys) {
      if (k.key) await page.keyboard.press(k.key);
      else await page.keyboard.type(k.text);
    }
    for (const key of (held || []).reverse()) await page.keyboard.up(key);
  },
  screenshot: async () => page.screenshot({encoding: 'base64'}),
  size: async ({width, height}) => page.setViewport({width, height}),
  close: async () => { await browser.close(); process.exit(0); },
};

const lines = readline.createInterface({input: process.stdin});
for await (const line of lines) {
  const request = JSON.parse(line);
  let answer;
  try {
    answer = {value: await actions[request.do](request)};
  } catch (error) {
    answer = {error: String(error && error.stack || error)};
  }
  process.stdout.write(JSON.stringify(answer) + '\n');
}
await browser.close();
