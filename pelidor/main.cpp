// pelidor computes the Fourier transform over GF(p), where a generator of GF(p)* serves as the root of unity.
#include <NTL/mat_ZZ_p.h>

#include "console/dialogue.hpp"
#include "console/input.hpp"

using namespace NTL;
using std::cout, std::endl;

namespace {

ZZ ask_p() {
  while (true) {
    const ZZ p(ask_integer<int>("Zadaj p: "));
    cout << endl;
    if (accept_prime(p)) return p;
  }
}

/// The least j >= 1 with element^j = 1. Requires a non-zero element.
long order_of(const ZZ_p& element) {
  long j = 1;
  for (ZZ_p element_to_j = element; element_to_j != 1; element_to_j *= element) ++j;
  return j;
}

/// The smallest element of order n = p - 1.
ZZ_p find_generator(long n) {
  for (ZZ_p g(1);; ++g) {
    const long order = order_of(g);
    if (order == n) return g;
    cout << "Prvok " << g << " nie je generator, ord je " << order << "." << endl;
  }
}

/// A[i][k] = g^(ik). As g^n = 1, the matrix has only n different entries.
mat_ZZ_p fourier_matrix(const ZZ_p& g, long n) {
  vec_ZZ_p powers(INIT_SIZE, n);
  for (long i = 0; i < n; ++i) powers[i] = power(g, i);
  mat_ZZ_p A(INIT_SIZE, n, n);
  for (long i = 0; i < n; ++i) {
    for (long k = 0; k < n; ++k) A[i][k] = powers[i * k % n];
  }
  return A;
}

void print_matrix(const mat_ZZ_p& A) {
  cout << "V druhom kroku urcime matice fourierovej transformacie.\n" << endl;
  for (long i = 0; i < A.NumRows(); ++i) {
    for (long k = 0; k < A.NumCols(); ++k) cout << "a^" << i * k << '\t';
    cout << endl;
  }
  cout << '\n' << A << '\n' << endl;
}

void transform_vector(const mat_ZZ_p& A) {
  cout << "Zadaj vektor dlzky " << A.NumRows() << " v tvare [a_0 .. a_" << A.NumRows() - 1 << "] : ";
  const auto x = read_list<vec_ZZ_p>();
  const vec_ZZ_p y = x * A;
  cout << "Po vynasobeni zadaneho vektora a matice dostavame: \n" << y << "\n\n" << endl;
}

void run_cycle() {
  cout << "The Finite Field Fourier Transform\n"
          "**********************************\n\n"
          "Konecne pole GF(p)\n";
  const ZZ p = ask_p();
  ZZ_p::init(p);
  cout << "Pomocou prikazu ZZ_p::init(p) definujeme pole GF(p).\n" << endl;
  cout << "V prvom kroku urcime generator pola." << endl;
  const long n = to_long(p) - 1;
  check_size(sqr(ZZ(n)));
  const ZZ_p g = find_generator(n);
  cout << "Generator pola je prvok: " << g << '\n' << endl;
  const mat_ZZ_p A = fourier_matrix(g, n);
  print_matrix(A);
  transform_vector(A);
}

}  // namespace

int main() {
  install_error_stop();
  do {
    run_cycle();
    show_star_rule();
    cout << "Na ukoncenie zadaj 'exit', inak 'cont'." << endl;
  } while (read_word() != "exit");
}
