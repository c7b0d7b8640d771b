// Two pictures compared in the browser itself (node has no PNG decoder here): the mean
// difference per channel, and the share of pixels that differ clearly.
import fs from 'node:fs';

const kClearly = 48;  // of 255, in any channel

export async function comparePictures(browser, fileA, fileB) {
  const page = await browser.newPage();
  const url = f => 'data:image/png;base64,' + fs.readFileSync(f).toString('base64');
  const result = await page.evaluate(async (a, b, clearly) => {
    async function pixels(src) {
      const img = new Image();
      img.src = src;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return {w: img.width, h: img.height, data: g.getImageData(0, 0, img.width, img.height).data};
    }
    const [pa, pb] = [await pixels(a), await pixels(b)];
    if (pa.w !== pb.w || pa.h !== pb.h) return {sizes: `${pa.w}x${pa.h} and ${pb.w}x${pb.h}`};
    let sum = 0, clear = 0;
    for (let i = 0; i < pa.data.length; i += 4) {
      let worst = 0;
      for (let c = 0; c < 3; ++c) {
        const d = Math.abs(pa.data[i + c] - pb.data[i + c]);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > clearly) clear += 1;
    }
    const n = pa.w * pa.h;
    return {meanDiff: sum / (n * 3), clearShare: clear / n};
  }, url(fileA), url(fileB), kClearly);
  await page.close();
  return result;
}
