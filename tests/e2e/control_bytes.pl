#!/usr/bin/perl
# Reads what a program sent to its terminal (a log of `script -q`, its first line and
# its "Script done" line left out) and reports every byte that the terminal would take
# as a control outside a well-formed sequence: a C0 byte or DEL in the text, a stray
# C1 control (a byte 0x80-0x9F outside a UTF-8 character, or one encoded in UTF-8),
# an Esc that starts no sequence.
# The only bare controls a terminal entry itself uses are let through: the shift-in
# that ends "Esc [ m" (sgr0) and a carriage return right after a sequence. With
# --ascii the text must be plain ASCII (a locale that is not UTF-8).
# Exit status 0 when nothing was found; otherwise each finding on standard output.
use strict;
use warnings;

my $ascii = @ARGV && $ARGV[0] eq '--ascii';
local $/;
my $log = <STDIN>;
$log =~ s/\A[^\n]*\n//;                   # "Script started on ..."
$log =~ s/\n?Script done [^\n]*\n?\z//;

# UTF-8 characters of up to three bytes, but not U+0080-U+009F: C1 controls too.
my $utf8 = qr/[\x20-\x7e]|\xc2[\xa0-\xbf]|[\xc3-\xdf][\x80-\xbf]|[\xe0-\xef][\x80-\xbf]{2}/;
my $text = $ascii ? qr/[\x20-\x7e]/ : $utf8;
my @findings;
my $after_sequence = 0;
pos($log) = 0;
while (pos($log) < length $log) {
  my $at = pos($log);
  if ($log =~ /\G(?:\e\[[0-?]*[ -\/]*[@-~]|\e\][^\a\e]*(?:\a|\e\\)|\e[()*+][ -~]|\e[0-~])/gc) {
    $after_sequence = 1;
    next;
  }
  if ($log =~ /\G\x0f/gc && substr($log, 0, $at) =~ /\e\[m\z/) { next; }
  pos($log) = $at;
  if ($after_sequence && $log =~ /\G\r/gc) { next; }
  if ($log =~ /\G$text/gc) {
    $after_sequence = 0;
    next;
  }
  my $byte = ord(substr($log, $at, 1));
  my $context = substr($log, $at < 12 ? 0 : $at - 12, 24);
  $context =~ s/([^\x20-\x7e])/sprintf("\\x%02X", ord $1)/ge;
  push @findings, sprintf("byte 0x%02X at %d: ...%s...", $byte, $at, $context);
  pos($log) = $at + 1;
  $after_sequence = 0;
}
print "$_\n" for @findings;
exit(@findings ? 1 : 0);
