# Writes a workbook with Perl's Spreadsheet::WriteExcel, an independent writer:
# numbers, strings, formulas, a PNG and a JPEG picture and an embedded chart.
#
# Usage: perl corpus_writeexcel.pl OUT PNG JPEG
use strict;
use warnings;
use utf8;
use Spreadsheet::WriteExcel;

my ($path, $png, $jpeg) = @ARGV;
my $book = Spreadsheet::WriteExcel->new($path) or die "cannot create $path";
my $bold = $book->add_format(bold => 1, size => 14);
my $wide = $book->add_format(italic => 1, underline => 2, font => 'Georgia', color => 'blue');

my $data = $book->add_worksheet('Data');
my $pictures = $book->add_worksheet('Pictures');
$data->write_string(0, 0, 'Month', $bold);
$data->write_string(0, 1, 'Sales', $bold);
my @sales = (10, 40.5, 50, 20, -3.25, 1e6);
for my $i (0 .. $#sales) {
    $data->write_string($i + 1, 0, "M\x{e9}s $i");
    $data->write_number($i + 1, 1, $sales[$i], $i % 2 ? $wide : undef);
}
$data->write_formula(8, 1, '=SUM(B2:B7)');
$data->write_formula(9, 1, '=Pictures!A1*2');
$data->write_utf16be_string(10, 0, pack('n*', 0x4E2D, 0x6587, 0x2603));
$data->write_string(11, 0, "\x{263a} smile");
$data->set_column(0, 0, 20);
$data->set_column(2, 4, 3.5);
$data->set_row(3, 30);

my $chart = $book->add_chart(type => 'column', embedded => 1);
$chart->add_series(categories => '=Data!$A$2:$A$7', values => '=Data!$B$2:$B$7', name => 'Sales');
$data->insert_chart('D2', $chart, 3, 4);


$pictures->write_number(0, 0, 21);
$pictures->set_column(1, 1, 30);
$pictures->set_row(2, 45);
$pictures->insert_image('B3', $png, 5, 7, 1, 1);
$pictures->insert_image('E10', $jpeg, 0, 0, 2, 0.5);
$book->close() or die "cannot write $path";
