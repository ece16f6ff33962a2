// Reads or writes .xls files with Apache POI HSSF, as an independent judge of
// the files this library writes and a source of files for it to load.
//
// Usage:
//   PoiOracle dump FILE.xls
//   PoiOracle write-sample OUT.xls [PNG JPEG]
//
// "dump" prints one line per fact, each a kind followed by tab-separated
// key=value fields (tab, newline, carriage return and backslash in values
// written as \t \n \r \\), in a stable order:
//   sheet      index name defaultcolumnwidth defaultrowheight selected active
//   cell       sheet row col type value [cached] [eval] xf font height bold
//              italic underline color fill pattern
//   column     sheet col width hidden   (only widths other than the default)
//   row        sheet row height zeroheight
//   picture    sheet index format bytes sha256 col1 dx1 row1 dy1 col2 dx2 row2 dy2
//   blip       index format bytes sha256   (the workbook's picture list)
//   drawingerror sheet error       (POI could not read the sheet's drawing)
// Numbers are printed as Java's shortest round-trip form.
//
// "write-sample" writes a three-sheet workbook holding numbers, strings with
// non-ASCII text, booleans, formulas with 3-D references, several fonts and
// fills, column widths, row heights and a PNG and a JPEG picture (made here
// with ImageIO unless files are given).
import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.security.MessageDigest;
import java.util.List;
import javax.imageio.ImageIO;

import org.apache.poi.hssf.usermodel.HSSFCell;
import org.apache.poi.hssf.usermodel.HSSFCellStyle;
import org.apache.poi.hssf.usermodel.HSSFClientAnchor;
import org.apache.poi.hssf.usermodel.HSSFFont;
import org.apache.poi.hssf.usermodel.HSSFFormulaEvaluator;
import org.apache.poi.hssf.usermodel.HSSFPatriarch;
import org.apache.poi.hssf.usermodel.HSSFPicture;
import org.apache.poi.hssf.usermodel.HSSFPictureData;
import org.apache.poi.hssf.usermodel.HSSFRow;
import org.apache.poi.hssf.usermodel.HSSFShape;
import org.apache.poi.hssf.usermodel.HSSFSheet;
import org.apache.poi.hssf.usermodel.HSSFWorkbook;
import org.apache.poi.ss.usermodel.CellType;
import org.apache.poi.ss.usermodel.CellValue;
import org.apache.poi.ss.usermodel.FillPatternType;
import org.apache.poi.ss.usermodel.Font;
import org.apache.poi.ss.usermodel.IndexedColors;
import org.apache.poi.ss.usermodel.Workbook;

public class PoiOracle {
    private static final PrintStream out = new PrintStream(System.out, false, StandardCharsets.UTF_8);

    public static void main(String[] args) throws Exception {
        if (args.length >= 2 && args[0].equals("dump")) {
            dump(args[1]);
        } else if ((args.length == 2 || args.length == 4) && args[0].equals("write-sample")) {
            byte[] png = args.length == 4 ? Files.readAllBytes(Paths.get(args[2])) : makeImage("png");
            byte[] jpeg = args.length == 4 ? Files.readAllBytes(Paths.get(args[3])) : makeImage("jpg");
            writeSample(args[1], png, jpeg);
        } else if (args.length >= 4 && args.length % 2 == 0 && args[0].equals("write-pictures")) {
            writePictures(args);
        } else {
            System.err.println("usage: PoiOracle dump FILE.xls | write-sample OUT.xls [PNG JPEG]"
                               + " | write-pictures OUT.xls (png|jpeg|emf|wmf|dib|pict FILE)...");
            System.exit(2);
        }
        out.flush();
    }

    private static String escape(String text) {
        StringBuilder escaped = new StringBuilder();
        for (char c : text.toCharArray()) {
            switch (c) {
            case '\\': escaped.append("\\\\"); break;
            case '\t': escaped.append("\\t"); break;
            case '\n': escaped.append("\\n"); break;
            case '\r': escaped.append("\\r"); break;
            default: escaped.append(c);
            }
        }
        return escaped.toString();
    }

    private static void line(String kind, Object... fields) {
        StringBuilder text = new StringBuilder(kind);
        for (int i = 0; i + 1 < fields.length; i += 2)
            text.append('\t').append(fields[i]).append('=').append(escape(String.valueOf(fields[i + 1])));
        out.println(text);
    }

    private static String sha256(byte[] data) throws Exception {
        StringBuilder hex = new StringBuilder();
        for (byte b : MessageDigest.getInstance("SHA-256").digest(data))
            hex.append(String.format("%02x", b & 0xFF));
        return hex.toString();
    }

    private static String number(double value) {
        return Double.toString(value);
    }

    // The value of a plain cell, or the cached result of a formula cell.
    private static String valueOf(HSSFCell cell, CellType type) {
        switch (type) {
        case NUMERIC: return number(cell.getNumericCellValue());
        case STRING: return cell.getRichStringCellValue().getString();
        case BOOLEAN: return cell.getBooleanCellValue() ? "TRUE" : "FALSE";
        case ERROR: return "#" + cell.getErrorCellValue();
        default: return "";
        }
    }

    private static String evaluate(HSSFFormulaEvaluator evaluator, HSSFCell cell) {
        try {
            CellValue value = evaluator.evaluate(cell);
            switch (value.getCellType()) {
            case NUMERIC: return number(value.getNumberValue());
            case STRING: return value.getStringValue();
            case BOOLEAN: return value.getBooleanValue() ? "TRUE" : "FALSE";
            case ERROR: return "#" + value.getErrorValue();
            default: return "";
            }
        } catch (RuntimeException e) {
            return "!" + e.getClass().getSimpleName();
        }
    }

    private static void dump(String path) throws Exception {
        HSSFWorkbook workbook;
        try (InputStream input = new FileInputStream(path)) {
            workbook = new HSSFWorkbook(input);
        }
        HSSFFormulaEvaluator evaluator = workbook.getCreationHelper().createFormulaEvaluator();
        for (int s = 0; s < workbook.getNumberOfSheets(); ++s) {
            HSSFSheet sheet = workbook.getSheetAt(s);
            line("sheet", "index", s, "name", workbook.getSheetName(s), "defaultcolumnwidth",
                 sheet.getDefaultColumnWidth(), "defaultrowheight", sheet.getDefaultRowHeight(), "selected",
                 sheet.isSelected() ? 1 : 0, "active", sheet.isActive() ? 1 : 0);
            for (int r = sheet.getFirstRowNum(); r <= sheet.getLastRowNum(); ++r) {
                HSSFRow row = sheet.getRow(r);
                if (row == null)
                    continue;
                for (int c = Math.max(row.getFirstCellNum(), 0); c < row.getLastCellNum(); ++c) {
                    HSSFCell cell = row.getCell(c);
                    if (cell != null)
                        dumpCell(workbook, evaluator, s, cell);
                }
            }
            int nDefaultWidth = sheet.getDefaultColumnWidth() * 256;
            for (int c = 0; c <= 255; ++c) {
                int nWidth = sheet.getColumnWidth(c);
                if (nWidth != nDefaultWidth)
                    line("column", "sheet", s, "col", c, "width", nWidth, "hidden",
                         sheet.isColumnHidden(c) ? 1 : 0);
            }
            for (int r = sheet.getFirstRowNum(); r <= sheet.getLastRowNum(); ++r) {
                HSSFRow row = sheet.getRow(r);
                if (row != null)
                    line("row", "sheet", s, "row", r, "height", row.getHeight() & 0xFFFF, "zeroheight",
                         row.getZeroHeight() ? 1 : 0);
            }
            try {
                dumpPictures(s, sheet);
            } catch (RuntimeException e) {
                // A drawing POI cannot read is a finding, not the end of the listing.
                line("drawingerror", "sheet", s, "error", e.toString());
            }
        }
        List<HSSFPictureData> pictures = workbook.getAllPictures();
        for (int i = 0; i < pictures.size(); ++i) {
            HSSFPictureData data = pictures.get(i);
            line("blip", "index", i + 1, "format", data.suggestFileExtension(), "bytes", data.getData().length,
                 "sha256", sha256(data.getData()));
        }
    }

    private static void dumpPictures(int s, HSSFSheet sheet) throws Exception {
        HSSFPatriarch patriarch = sheet.getDrawingPatriarch();
        if (patriarch == null)
            return;
        int nIndex = 0;
        for (HSSFShape shape : patriarch.getChildren()) {
            if (!(shape instanceof HSSFPicture)) {
                line("shape", "sheet", s, "class", shape.getClass().getSimpleName());
                continue;
            }
            HSSFPicture picture = (HSSFPicture) shape;
            HSSFPictureData data = picture.getPictureData();
            HSSFClientAnchor anchor = (HSSFClientAnchor) picture.getAnchor();
            line("picture", "sheet", s, "index", nIndex++, "blip", picture.getPictureIndex(), "format",
                 data == null ? "none" : data.suggestFileExtension(), "bytes",
                 data == null ? 0 : data.getData().length, "sha256", data == null ? "" : sha256(data.getData()),
                 "col1", anchor.getCol1(), "dx1", anchor.getDx1(), "row1", anchor.getRow1(), "dy1",
                 anchor.getDy1(), "col2", anchor.getCol2(), "dx2", anchor.getDx2(), "row2", anchor.getRow2(),
                 "dy2", anchor.getDy2());
        }
    }

    // POI cannot print every expression it reads (3-D references into another
    // workbook from LibreOffice's files throw); such a formula prints as
    // "#UNPRINTABLE" and the other cells are still listed.
    private static String formulaOf(HSSFCell cell) {
        try {
            return cell.getCellFormula();
        } catch (RuntimeException e) {
            return "#UNPRINTABLE";
        }
    }

    private static void dumpCell(HSSFWorkbook workbook, HSSFFormulaEvaluator evaluator, int nSheet, HSSFCell cell) {
        HSSFCellStyle style = cell.getCellStyle();
        HSSFFont font = style.getFont(workbook);
        CellType type = cell.getCellType();
        Object[] fields;
        if (type == CellType.FORMULA) {
            fields = new Object[] {"type", "FORMULA", "value", formulaOf(cell), "cachedtype",
                                   cell.getCachedFormulaResultType(), "cached",
                                   valueOf(cell, cell.getCachedFormulaResultType()), "eval",
                                   evaluate(evaluator, cell)};
        } else {
            fields = new Object[] {"type", type, "value", valueOf(cell, type)};
        }
        Object[] place = {"sheet", nSheet, "row", cell.getRowIndex(), "col", cell.getColumnIndex()};
        Object[] format = {"xf", style.getIndex() & 0xFFFF, "font", font.getFontName(), "height",
                           font.getFontHeight(), "bold", font.getBold() ? 1 : 0, "italic", font.getItalic() ? 1 : 0,
                           "underline", font.getUnderline(), "color", font.getColor() & 0xFFFF, "fill",
                           style.getFillForegroundColor() & 0xFFFF, "pattern", style.getFillPattern().getCode()};
        Object[] all = new Object[place.length + fields.length + format.length];
        System.arraycopy(place, 0, all, 0, place.length);
        System.arraycopy(fields, 0, all, place.length, fields.length);
        System.arraycopy(format, 0, all, place.length + fields.length, format.length);
        line("cell", all);
    }

    private static byte[] makeImage(String format) throws IOException {
        BufferedImage image = new BufferedImage(40, 30, BufferedImage.TYPE_INT_RGB);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x)
                image.setRGB(x, y, (x * 6) << 16 | (y * 8) << 8 | (format.equals("png") ? 200 : 40));
        ByteArrayOutputStream bytes = new ByteArrayOutputStream();
        if (!ImageIO.write(image, format, bytes))
            throw new IOException("no ImageIO writer for " + format);
        return bytes.toByteArray();
    }

    private static HSSFCellStyle style(HSSFWorkbook workbook, String fontName, int nPoints, boolean bBold,
                                       boolean bItalic, byte nUnderline, IndexedColors color, IndexedColors fill) {
        HSSFFont font = workbook.createFont();
        font.setFontName(fontName);
        font.setFontHeightInPoints((short) nPoints);
        font.setBold(bBold);
        font.setItalic(bItalic);
        font.setUnderline(nUnderline);
        font.setColor(color.getIndex());
        HSSFCellStyle style = workbook.createCellStyle();
        style.setFont(font);
        if (fill != null) {
            style.setFillForegroundColor(fill.getIndex());
            style.setFillPattern(FillPatternType.SOLID_FOREGROUND);
        }
        return style;
    }

    private static int pictureType(String name) {
        switch (name) {
        case "png": return Workbook.PICTURE_TYPE_PNG;
        case "jpeg": return Workbook.PICTURE_TYPE_JPEG;
        case "emf": return Workbook.PICTURE_TYPE_EMF;
        case "wmf": return Workbook.PICTURE_TYPE_WMF;
        case "dib": return Workbook.PICTURE_TYPE_DIB;
        case "pict": return Workbook.PICTURE_TYPE_PICT;
        default: throw new IllegalArgumentException("no picture type " + name);
        }
    }

    // One sheet "Pictures" with a number in A1 and each picture, in argument
    // order, over two columns and three rows of its own row band.
    private static void writePictures(String[] args) throws IOException {
        HSSFWorkbook workbook = new HSSFWorkbook();
        HSSFSheet sheet = workbook.createSheet("Pictures");
        sheet.createRow(0).createCell(0).setCellValue(42);
        HSSFPatriarch drawing = sheet.createDrawingPatriarch();
        for (int i = 2; i < args.length; i += 2) {
            int nPicture = workbook.addPicture(Files.readAllBytes(Paths.get(args[i + 1])), pictureType(args[i]));
            int nRow = 4 * (i / 2 - 1) + 1;
            drawing.createPicture(new HSSFClientAnchor(0, 0, 512, 128, (short) 1, nRow, (short) 3, nRow + 3),
                                  nPicture);
        }
        try (FileOutputStream output = new FileOutputStream(args[1])) {
            workbook.write(output);
        }
    }

    private static void writeSample(String path, byte[] png, byte[] jpeg) throws IOException {
        HSSFWorkbook workbook = new HSSFWorkbook();
        HSSFSheet numbers = workbook.createSheet("Numbers");
        HSSFSheet texts = workbook.createSheet("Grüße 日本");
        HSSFSheet sums = workbook.createSheet("Sums");

        HSSFCellStyle[] styles = {
            style(workbook, "Arial", 10, true, false, Font.U_NONE, IndexedColors.RED, null),
            style(workbook, "Times New Roman", 14, false, true, Font.U_SINGLE, IndexedColors.BLUE,
                  IndexedColors.YELLOW),
            style(workbook, "Courier New", 9, true, true, Font.U_DOUBLE, IndexedColors.GREEN, null),
            style(workbook, "Verdana", 12, false, false, Font.U_SINGLE_ACCOUNTING, IndexedColors.BLACK,
                  IndexedColors.LIGHT_GREEN),
            style(workbook, "Georgia", 20, true, false, Font.U_DOUBLE_ACCOUNTING, IndexedColors.DARK_RED,
                  IndexedColors.GREY_25_PERCENT),
        };

        double[] values = {0, 1, -1, 0.5, 3.14159, 1e10, -2.5e-7, 123456789, 65536, 536870911};
        for (int r = 0; r < values.length; ++r) {
            HSSFRow row = numbers.createRow(r);
            row.createCell(0).setCellValue(values[r]);
            row.createCell(1).setCellValue(r * 100);
            row.createCell(2).setCellValue(r % 2 == 0);
            row.getCell(0).setCellStyle(styles[r % styles.length]);
        }

        String[] words = {"plain", "Grüße aus Köln", "日本語のテキスト", "emoji 😀 outside the BMP", "tab\there",
                          "", "Ünïcödé ß", "line\nbreak"};
        for (int r = 0; r < words.length; ++r) {
            HSSFRow row = texts.createRow(r);
            row.createCell(0).setCellValue(words[r]);
            row.createCell(1).setCellValue(r + 0.25);
            row.getCell(0).setCellStyle(styles[(r + 1) % styles.length]);
        }

        String[] formulas = {"SUM(Numbers!B1:B10)", "Numbers!A2+'Grüße 日本'!B3", "'Grüße 日本'!A2&\" / \"&Numbers!B4",
                             "IF(Numbers!C1,1,2)", "(Numbers!B2-Numbers!B3)*2/4^2", "Numbers!A1<=Numbers!A2",
                             "AVERAGE(Numbers!B1:B10)", "B1+B2"};
        for (int r = 0; r < formulas.length; ++r)
            sums.createRow(r).createCell(0).setCellFormula(formulas[r]);
        sums.createRow(10).createCell(1).setCellValue("after a gap");

        numbers.setColumnWidth(0, 20 * 256);
        numbers.setColumnWidth(3, 3000);
        texts.setColumnWidth(0, 40 * 256);
        numbers.getRow(1).setHeight((short) 600);
        texts.getRow(2).setHeightInPoints(30);
        // Cached results that are right, so a reader that keeps them has real values.
        HSSFFormulaEvaluator.evaluateAllFormulaCells(workbook);

        int nPng = workbook.addPicture(png, Workbook.PICTURE_TYPE_PNG);
        int nJpeg = workbook.addPicture(jpeg, Workbook.PICTURE_TYPE_JPEG);
        HSSFPatriarch numbersDrawing = numbers.createDrawingPatriarch();
        numbersDrawing.createPicture(new HSSFClientAnchor(0, 0, 512, 128, (short) 5, 2, (short) 7, 6), nPng);
        numbersDrawing.createPicture(new HSSFClientAnchor(100, 50, 0, 0, (short) 8, 1, (short) 10, 4), nJpeg);
        HSSFPatriarch textsDrawing = texts.createDrawingPatriarch();
        textsDrawing.createPicture(new HSSFClientAnchor(0, 0, 1023, 255, (short) 3, 0, (short) 4, 3), nJpeg);

        try (FileOutputStream output = new FileOutputStream(path)) {
            workbook.write(output);
        }
    }
}
